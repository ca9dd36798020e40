#pragma once
// LevelLoader: loads the catalogue's current level and hands it its loader info.
//
// It lives in the game's first scene and is kept across scene loads. Before its first frame
// it subscribes to the engine's scene-loaded notification and delivers the current level:
// when the active scene is the current level's scene it raises "ON_LEVEL_LOADED" with a new
// loader-info record (a std::shared_ptr<LevelLoaderInfo> in the Levels unlock mode, a
// std::shared_ptr<CollectableLevelLoaderInfo> in the Collectables mode); otherwise it loads
// that scene and delivers it when the load completes (then also raising onLevelLoaded).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "framework/loader/LevelLoaderInfo.h"
#include "framework/singletons/BehaviourSingleton.h"

namespace Core::Loader {

class LevelLoader : public Zarn::OrrinSingleton::BehaviourSingleton<LevelLoader> {
 public:
  static constexpr Zarn::OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{false, true};

  void HandleRestart();
  void HandleWin();
  void HandleWin(int collected);
  void HandleNextLevel();
  engine::Routine LoadSceneAsync(std::string name);

  const std::shared_ptr<BaseLevelLoaderInfo>& Info() const { return info; }

  engine::Event<> onLevelLoaded;

 protected:
  void BeforeFirstFrame() override;
  void OnDestroy() override;

 private:
  void HandleSceneLoaded(engine::Scene& scene);
  // Loads the current level's scene unless it is the active one; then raises the event.
  // Returns whether the level was delivered.
  bool DeliverCurrentLevel();

  std::shared_ptr<BaseLevelLoaderInfo> info;
  engine::EventToken sceneLoadedToken = 0;
};

}  // namespace Core::Loader
