// salvo_autoplay: plays the shipped game headless from its first scene on a simulated clock,
// a fresh profile in memory unless --prefs names a store file, and prints one line per
// decided level. The same seed gives the same run.
//   salvo_autoplay [--levels N] [--seed N] [--content DIR] [--prefs FILE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "game/scenes/LevelScene.h"

namespace {

struct Options {
  int levels = 5;
  unsigned long long seed = 1;
  std::string content;
  std::string prefs;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    std::string value = argv[i + 1];
    if (key == "--levels") {
      o.levels = std::atoi(value.c_str());
    } else if (key == "--seed") {
      o.seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (key == "--content") {
      o.content = value;
    } else if (key == "--prefs") {
      o.prefs = value;
    } else {
      return false;
    }
  }
  return (argc % 2) == 1 && o.levels > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: salvo_autoplay [--levels N] [--seed N] [--content DIR] [--prefs FILE]\n";
    return 64;
  }
  engine::Log::SetEchoInformation(false);
  if (!options.content.empty()) engine::AssetDatabase::SetContentRoot(options.content);
  if (!salvo::CheckContent(std::cerr)) return 2;
  engine::PreferenceStore::Install(options.prefs.empty() ? std::make_unique<engine::MemoryStore>()
                                                         : engine::PreferenceStore::OpenForPlatform(options.prefs));
  engine::Random::Seed(options.seed);
  engine::FrameLoop::UseSimulatedClock(1.0 / 60.0);
  LevelScene::RegisterScenes();

  engine::SceneObject* host = engine::SceneObject::Create("AutoPlayer");
  auto* player = host->AddComponent<salvo::AutoPlayer>();
  engine::SceneObject::KeepAcrossLoads(*host);
  engine::SceneManager::LoadScene(LevelScene::BootScene);

  // Ten simulated minutes a level at the most; a stuck level ends the run.
  const int frameBudget = options.levels * 60 * 60 * 10;
  engine::FrameLoop::RunUntil([&] { return static_cast<int>(player->Results().size()) >= options.levels; }, frameBudget);
  int won = 0;
  for (const salvo::LevelResult& r : player->Results()) {
    std::printf("level %d %-12s %s after %d volleys, %.1f s\n", r.levelNumber, r.scene.c_str(), r.won ? "won " : "lost",
                r.volleys, static_cast<double>(r.seconds));
    won += r.won ? 1 : 0;
  }
  std::printf("%d of %zu levels won (seed %llu)\n", won, player->Results().size(), options.seed);
  bool complete = static_cast<int>(player->Results().size()) >= options.levels;
  // An orderly end: every object's hooks run while the services they talk to still exist.
  engine::EngineRuntime::Reset();
  return complete ? 0 : 1;
}
