// The game's executable. It checks the content first and refuses to start on a problem,
// then opens the preference store and the advertising service; the playable battle arrives
// with the game's own folders.
#include <chrono>
#include <iostream>

#include "app/CommandLine.h"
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
#ifdef __EMSCRIPTEN__
  const std::string where = "this browser's storage";
#else
  const std::string where = engine::DataFolder::Resolve();
#endif
  std::cout << "Salvo: content is valid and progress is stored in " << where
            << "; the engine and framework are built, the battle is not playable yet.\n";
  engine::EngineRuntime::Reset();
  return 0;
}
