#pragma once
// What the catalogue knows of one level: its scene name, and for configured levels the
// level's settings record (an authored asset of the game, referred to by name).

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {
class ContentReader;
}

class SceneData {
 public:
  SceneData() = default;
  explicit SceneData(std::string sceneName) : sceneName(std::move(sceneName)) {}
  virtual ~SceneData() = default;

  const std::string& SceneName() const { return sceneName; }
  const std::string& ToString() const { return sceneName; }
  operator const std::string&() const { return sceneName; }  // NOLINT(google-explicit-constructor)

  virtual void Read(engine::ContentReader& reader);

  std::string sceneName;
};

class ConfigSceneData : public SceneData {
 public:
  // Asset type of the settings record a configured level names.
  static constexpr const char* SettingsTypeName = "LevelSettings";

  ConfigSceneData() = default;
  ConfigSceneData(engine::Asset* settings, std::string sceneName);

  // The level's settings record, found by name on first use; null when it names none.
  engine::Asset* Settings() const;
  template <class T>
  T* SettingsAs() const {
    return dynamic_cast<T*>(Settings());
  }
  const std::string& SettingsName() const { return settingsName; }

  void Read(engine::ContentReader& reader) override;

 private:
  std::string settingsName;
  mutable engine::Ref<engine::Asset> settings;
};
