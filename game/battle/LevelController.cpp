/*
 * Bridges the loader and the battle of one level. The loader info arrives first, through the
 * loaded event or built on the spot in a debug run. Init then wires the scene's behaviours and the
 * level buttons, and the record is generated before the first frame and announced to those
 * behaviours. From there control runs on events: a start request starts the rules, their win or
 * lose signal ends the level, and navigation requests end in loader callbacks.
 */
#include "game/battle/LevelController.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/EventsLoader.h"
#include "framework/loader/LevelLoader.h"
#include "framework/loader/LoaderSettings.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/LevelSpots.h"
#include "game/battle/SharedBehaviour.h"
#include "game/battle/SharedData.h"
#include "game/battle/SharedDataGenerator.h"

using Zarn::Eventis::EventisEmptyCallback;
using Zarn::Eventis::EventisFullCallback;
using Zarn::Eventis::EventisParams;

std::shared_ptr<SharedData> LevelController::Data;

void LevelController::OnCreate() {
  engine::Input::SetMultiTouchEnabled(false);
  // A running game always has its loader in the persistent scene; without one the level was
  // started on its own (a designer's test run).
  debug = engine::FindComponent<Core::Loader::LevelLoader>() == nullptr;
  if (!debug) {
    EventisOrrinExtension::Subscribe(this, EventsLoader::OnLevelLoaded,
                                     EventisFullCallback([this](EventisParams& p) { Init(p); }));
    return;
  }
  // The callbacks sit in the loader info and may be called after this controller is gone, so they
  // hold a Ref and do nothing once it reads null.
  engine::Ref<LevelController> self(this);
  auto restart = [self] {
    if (self) self->DebugRestart();
  };
  debugSceneData = std::make_unique<ConfigSceneData>(debugSettings.Get(),
                                                     "debug " + engine::SceneManager::ActiveScene().Name());
  // The info takes a plain pointer to the scene data, which is why the controller keeps that data
  // in a member.
  auto info = std::make_shared<Core::Loader::LevelLoaderInfo>(restart, restart, [] {}, debugSceneData.get());
  Zarn::Eventis::EventisParam param(info);
  EventisParams params(this, param);
  Init(params);
}

void LevelController::Init(EventisParams& param) {
  loaderInfo = param.GetParamAs<std::shared_ptr<Core::Loader::LevelLoaderInfo>>();
  // Has to come before CreateLevelData raises OnSharedDataCreated, since that is the event the
  // behaviours subscribe to here.
  InitSharedBehaviours();
  EventisOrrinExtension::Subscribe(this, EventsGame::OnStartLVLPressed, EventisEmptyCallback([this] { HandleStartLVL(); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnNextLVLPressed, EventisEmptyCallback([this] { HandleNextLevel(); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnPrevLVLPressed, EventisEmptyCallback([this] { HandlePrevLevel(); }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnRestartPressed, EventisEmptyCallback([this] { HandleRestart(); }));
}

void LevelController::InitSharedBehaviours() {
  for (engine::SceneObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
    for (SharedBehaviour* behaviour : root->GetComponentsInChildren<SharedBehaviour>(true)) behaviour->Init();
  }
}

void LevelController::BeforeFirstFrame() { CreateLevelData(); }

void LevelController::CreateLevelData() {
  auto* fields = engine::FindComponent<IDFieldsSpot>(true);
  auto* environment = engine::FindComponent<IDEnvironmentSpot>(true);
  auto* weather = engine::FindComponent<IDWheatherSpot>(true);
  const auto* scene = loaderInfo ? loaderInfo->GetSceneData<ConfigSceneData>() : nullptr;
  const auto* settings = scene ? scene->SettingsAs<LevelSettings>() : nullptr;
  // Settings also read null when no loader info has arrived by the first frame, so that case ends
  // here too, with no record announced.
  if (!fields || !environment || !weather || !settings) {
    engine::Log::Error("LevelController: the level scene lacks its spots or its settings", this);
    return;
  }
  Data = SharedDataGenerator::Generate(*fields, *environment, *weather, *settings);
  if (!Data) return;
  // Receivers get a plain pointer; the static Data keeps the ownership.
  EventisOrrinExtension::OnEvent(this, EventsGame::OnSharedDataCreated, Data.get());
}

void LevelController::HandleStartLVL() {
  // Without a record or rules the request is dropped and OnLevelStart is not raised.
  if (!Data || !Data->Rules()) return;
  BaseRules* rules = Data->Rules();
  rules->InvokeStart();
  rules->onWin.Add(this, &LevelController::HandleWin);
  rules->onLose.Add(this, &LevelController::HandleLose);
  EventisOrrinExtension::OnEvent(this, EventsGame::OnLevelStart);
}

void LevelController::HandleWin() {
  // The loader's win callback runs before OnLevelEnd goes out, so handlers of that event run after
  // it. A loss has no loader callback.
  if (loaderInfo && loaderInfo->WinCallback()) loaderInfo->WinCallback()();
  HandleEnd(true);
}

void LevelController::HandleLose() { HandleEnd(false); }

void LevelController::HandleEnd(bool result) { EventisOrrinExtension::OnEvent(this, EventsGame::OnLevelEnd, result); }

void LevelController::HandleNextLevel() {
  if (loaderInfo && loaderInfo->NextLevelCallback()) loaderInfo->NextLevelCallback()();
}

void LevelController::HandleRestart() {
  if (loaderInfo && loaderInfo->RestartCallback()) loaderInfo->RestartCallback()();
}

void LevelController::HandlePrevLevel() {
  if (auto* catalogue = Core::Data::Config::LoaderSettings::Instance()) {
    int level = catalogue->CurrentLevel() - 1;
    // The level number stops at 1: from level 1 the step gives 0, which is stored as 1.
    catalogue->SetCurrentLevel(level < 1 ? 1 : level);
    int sceneIndex = catalogue->CurrentSettingLevel() - 1;
    // Stepping back from the first scene of a setting wraps to the last scene of the same setting.
    // With 5 scenes, index 0 becomes -1 and then 4; without a collection it becomes 0.
    if (sceneIndex < 0) {
      auto* entry = catalogue->GetSetting(catalogue->CurrentSetting());
      const auto* collection = entry ? entry->Setting() : nullptr;
      sceneIndex = collection ? collection->ScenesCount() - 1 : 0;
    }
    catalogue->SetCurrentSettingLevel(sceneIndex);
  }
  // The restart callback does the loading, after the catalogue has been moved back. With no
  // catalogue this is a plain restart.
  HandleRestart();
}

void LevelController::DebugRestart() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene().Name()); }
