// The game's executable. It checks the content first and refuses to start on a problem,
// then opens the preference store and the advertising service; the playable battle arrives
// with the game's own folders.
#include <chrono>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "app/StartupCheck.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerTable.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/meta/VantixConfig.h"

int main(int argc, char** argv) {
  salvo::CommandLine options = salvo::CommandLine::Parse(argc, argv);
  if (!options.error.empty()) {
    std::cerr << "salvo: " << options.error << "\n";
    return 64;
  }
#ifdef SALVO_PACKED_CONTENT_DIR
  engine::AssetDatabase::SetContentRoot(SALVO_PACKED_CONTENT_DIR);
#endif
  if (!options.contentDir.empty()) engine::AssetDatabase::SetContentRoot(options.contentDir);
  if (!salvo::CheckContent(std::cerr)) return 2;
  for (const engine::LayerTable* table : engine::AssetDatabase::LoadAll<engine::LayerTable>()) table->Apply();
  // A given seed replays a run exactly; otherwise every run differs.
  engine::Random::Seed(options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
  engine::PreferenceStore::Install(engine::PreferenceStore::OpenForPlatform(options.prefsFile));
  engine::Ads::Install(engine::HeadlessAdsSdk::WithDataFolderLog());
  VantixApp::Initialize();
#ifdef SALVO_WINDOWED
  if (!options.headless) {
    if (salvo::RunGameWindow({options.frames, options.screenshot})) {
      engine::EngineRuntime::Reset();
      return 0;
    }
    std::cerr << "salvo: no window could be opened (no display?); try salvo_autoplay for a headless run\n";
    return 1;
  }
#endif
  std::cout << "Salvo: content is valid; progress is stored in "
#ifdef __EMSCRIPTEN__
            << "this browser's storage"
#else
            << engine::DataFolder::Resolve()
#endif
            << ".\n";
  engine::EngineRuntime::Reset();
  return 0;
}
