#pragma once
// LevelController: the level's spine. At creation it limits input to one touch and waits for
// the loader's "ON_LEVEL_LOADED" (or, when the game runs without a loader, makes its own
// loader info around debugSettings). On the loader info it lets every SharedBehaviour of the
// scene subscribe to "ON_SHAREDDATA_CREATED" and subscribes to the four level-control
// events. Before its first frame it has the battle built and announces the record. It
// starts the rules on "ON_LVLSTART_PRESSED" and turns their decision into the loader's win
// callback and "ON_LEVEL_END"; the next, previous and restart requests go to the loader.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventisParams.h"
#include "framework/loader/LevelLoaderInfo.h"

class LevelSettings;
class SharedData;

class LevelController : public engine::Component {
 public:
  // The record of the current level; it lives until the next level's record replaces it.
  static std::shared_ptr<SharedData> Data;

  void Init(Zarn::Eventis::EventisParams& param);
  void InitSharedBehaviours();
  void HandleStartLVL();
  void HandleRestart();
  void HandleNextLevel();
  void HandlePrevLevel();
  void HandleWin();
  void HandleLose();
  void HandleEnd(bool result);
  void DebugRestart();

  engine::Ref<LevelSettings> debugSettings;
  bool IsDebug() const { return debug; }
  const std::shared_ptr<Core::Loader::LevelLoaderInfo>& LoaderInfo() const { return loaderInfo; }

 protected:
  void OnCreate() override;
  void BeforeFirstFrame() override;

 private:
  void CreateLevelData();

  std::shared_ptr<Core::Loader::LevelLoaderInfo> loaderInfo;
  // The scene data of the debug loader info, which must outlive it.
  std::unique_ptr<ConfigSceneData> debugSceneData;
  bool debug = false;
};
