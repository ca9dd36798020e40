#pragma once
// Scene collections: ordered lists of levels, authored as content assets
//   {"type": "ConfigSceneCollection", "name": "SeaA", "collectionName": "SeaA",
//    "scenes": [{"sceneName": "Level_A1", "settings": "A1"}, ...]}
// A collection holds at least one scene (checked when content is validated). Scene indices
// wrap into the collection, negative ones included.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "framework/loader/SceneData.h"

namespace Core::Data::Config {

class BaseConfig : public engine::Asset {};

class BaseSceneCollection : public BaseConfig {
 public:
  const std::string& CollectionName() const { return collectionName; }
  void SetCollectionName(std::string name) { collectionName = std::move(name); }

  virtual int ScenesCount() const = 0;
  virtual const SceneData* GetScene(int id) const = 0;

 protected:
  static int Wrap(int id, int count) {
    int r = id % count;
    return r < 0 ? r + count : r;
  }

  std::string collectionName;
};

template <class T>
class SceneCollectionOf : public BaseSceneCollection {
 public:
  int ScenesCount() const override { return static_cast<int>(scenes.size()); }
  const SceneData* GetScene(int id) const override { return GetCustomScene(id); }
  const T* GetCustomScene(int id) const {
    if (scenes.empty()) return nullptr;
    return &scenes[static_cast<std::size_t>(Wrap(id, ScenesCount()))];
  }

  void Read(engine::ContentReader& reader) override {
    collectionName = Name();
    reader.Read("collectionName", collectionName);
    reader.ReadObjects("scenes", [this](engine::ContentReader& r, std::size_t) {
      T scene;
      scene.Read(r);
      r.Finish();
      scenes.push_back(std::move(scene));
    });
  }

  void Validate(engine::ContentProblems& problems) const override {
    if (scenes.empty()) problems.Add(SourcePath(), "/scenes", "a collection needs at least one scene");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      if (scenes[i].SceneName().empty()) {
        problems.Add(SourcePath(), "/scenes/" + std::to_string(i) + "/sceneName", "missing scene name");
      }
    }
  }

  std::vector<T> scenes;
};

// The collection kinds content names ("DefaultSceneCollection", "ConfigSceneCollection").
class DefaultSceneCollection : public SceneCollectionOf<SceneData> {};

}  // namespace Core::Data::Config

class ConfigSceneCollection : public Core::Data::Config::SceneCollectionOf<ConfigSceneData> {};
