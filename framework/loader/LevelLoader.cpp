/*
 * Delivers the current level or starts loading its scene, and gives the level callbacks that
 * record progress in LoaderSettings and load scenes. A finished load comes back through the
 * scene-loaded notification, which tries the delivery again. The current level is asked of the
 * catalogue each time and not remembered here.
 */
#include "framework/loader/LevelLoader.h"

#include "engine/core/Ref.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/EventsLoader.h"
#include "framework/loader/LoaderSettings.h"

namespace Core::Loader {

using Core::Data::Config::LoaderSettings;

void LevelLoader::BeforeFirstFrame() {
  // Subscribed before the first delivery, since that delivery may start the load whose completion
  // HandleSceneLoaded has to see.
  sceneLoadedToken = engine::SceneManager::SceneLoaded().Add([this](engine::Scene& s) { HandleSceneLoaded(s); });
  DeliverCurrentLevel();
}

void LevelLoader::OnDestroy() { engine::SceneManager::SceneLoaded().Remove(sceneLoadedToken); }

void LevelLoader::HandleSceneLoaded(engine::Scene& scene) {
  if (DeliverCurrentLevel()) onLevelLoaded.Invoke();
}

bool LevelLoader::DeliverCurrentLevel() {
  LoaderSettings* catalogue = LoaderSettings::Instance();
  if (!catalogue) return false;
  const SceneData* scene = catalogue->GetCurrentSceneData();
  if (!scene) return false;
  if (engine::SceneManager::ActiveScene().Name() != scene->SceneName()) {
    StartRoutine(LoadSceneAsync(scene->SceneName()));
    return false;
  }
  // The callbacks hold a handle, not the loader: a record kept past the loader's end does nothing.
  engine::Ref<LevelLoader> self(this);
  auto next = [self] {
    if (self) self->HandleNextLevel();
  };
  auto restart = [self] {
    if (self) self->HandleRestart();
  };
  if (catalogue->SettingUnlockBy() == Core::Data::ESettingUnlockBy::Levels) {
    auto made = std::make_shared<LevelLoaderInfo>(next, restart, [self] { if (self) self->HandleWin(); }, scene);
    // Stored before the event is raised, so a handler that asks Info() gets this record and not
    // the previous level's.
    info = made;
    EventisOrrinExtension::OnEvent(this, EventsLoader::OnLevelLoaded, made);
  } else {
    auto made = std::make_shared<CollectableLevelLoaderInfo>(
        next, restart, [self](int collected) { if (self) self->HandleWin(collected); }, scene);
    info = made;
    EventisOrrinExtension::OnEvent(this, EventsLoader::OnLevelLoaded, made);
  }
  return true;
}

void LevelLoader::HandleRestart() {
  if (LoaderSettings* catalogue = LoaderSettings::Instance()) StartRoutine(LoadSceneAsync(catalogue->GetCurrentScene()));
}

// Used in the Levels mode, where a win carries no amount: PassLevel ignores the -1 there and adds
// one.
void LevelLoader::HandleWin() { HandleWin(-1); }

void LevelLoader::HandleWin(int collected) {
  if (LoaderSettings* catalogue = LoaderSettings::Instance()) catalogue->PassLevel(collected);
}

void LevelLoader::HandleNextLevel() {
  LoaderSettings* catalogue = LoaderSettings::Instance();
  if (!catalogue) return;
  // Has to come before the load, because GetCurrentScene reads the position that this call moves.
  catalogue->UpdateLevel();
  StartRoutine(LoadSceneAsync(catalogue->GetCurrentScene()));
}

// The name is taken by value: the coroutine can outlive the caller's temporary string, and a
// reference to it would dangle after a suspension.
engine::Routine LevelLoader::LoadSceneAsync(std::string name) {
  if (LoaderSettings* catalogue = LoaderSettings::Instance()) catalogue->OnLevelLoadStarted();
  std::shared_ptr<engine::SceneLoadOperation> load = engine::SceneManager::LoadSceneAsync(name);
  while (load && !load->isDone) co_await engine::NextFrame{};
}

}  // namespace Core::Loader
