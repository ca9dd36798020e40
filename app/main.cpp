// The game's executable (see CommandLine.h for its modes). It checks the content first and
// refuses to start on a problem; the window mode then opens the preference store and the
// advertising service and runs the game, the auto-player mode plays it headless. The web
// build has only the window: the headless tools are left out of the page, and it prints with
// C stdio, so that no stream library is linked in. The browser tests' hooks are in the test
// page's program alone (SALVO_WEB_TEST_HOOKS), never in the page players get.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/ChallengeStart.h"
#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "app/LevelStart.h"
#include "app/StartupCheck.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "game/meta/VantixConfig.h"

#ifdef SALVO_WEB_TEST_HOOKS
#include "app/WebTestHooks.h"
#endif
#ifdef SALVO_WINDOWED
#include "app/ChallengeWindow.h"
#endif
#ifndef __EMSCRIPTEN__
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/AutoPlayRun.h"
#include "app/BalanceRun.h"
#include "app/PrefsDump.h"
#endif

namespace {

#ifndef __EMSCRIPTEN__
bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
#endif

void Print(std::FILE* to, const std::string& text) { std::fputs(text.c_str(), to); }

#ifndef __EMSCRIPTEN__
// This executable, for the balance mode's workers: the running file itself where the system
// names it, else the path it was started by.
std::string SelfPath(const char* started) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(started) : self.string();
}
#endif

bool ContentIsValid() {
  std::string report;
  const bool valid = salvo::CheckContent(report);
  Print(stderr, report);
  return valid;
}

#ifndef __EMSCRIPTEN__
int ValidateContent() {
  if (!ContentIsValid()) return 2;
  Print(stdout, "salvo: the content in " + engine::AssetDatabase::ContentRoot() + " is valid\n");
  return 0;
}
#endif

#ifdef SALVO_WINDOWED
salvo::WindowRun WindowRunOf(const salvo::CommandLine& options) {
  salvo::WindowRun run;
  run.width = options.windowWidth;
  run.height = options.windowHeight;
  run.frames = options.frames;
  run.screenshot = options.screenshot;
  run.autoplay = options.autoplay;
  run.strategy = options.strategy;
  run.seed = options.seed.value_or(salvo::CommandLine::kDefaultAutoPlaySeed);
  run.printLayout = options.printLayout;
  run.screenshotAt = options.screenshotAt;
  run.press = options.press;
  return run;
}

int RunWindow(const salvo::CommandLine& options) {
  const salvo::WindowResult result = salvo::RunGameWindow(WindowRunOf(options));
  // Every object's hooks run before the store closes, so nothing is written after it.
  engine::EngineRuntime::Reset();
  engine::PreferenceStore::Install(nullptr);
  switch (result) {
    case salvo::WindowResult::Closed: return 0;
    case salvo::WindowResult::ScreenshotFailed:
      Print(stderr, "salvo: --screenshot " + options.screenshot + " could not be written\n");
      return 1;
    case salvo::WindowResult::NoWindow: break;
  }
  Print(stderr, "salvo: no window could be opened (no display?); try --headless --autoplay for a headless run\n");
  return 1;
}
#endif

// The challenge the run was started from: the page's address, or --challenge.
salvo::ChallengeLinkRead ChallengeOfRun(const salvo::CommandLine& options) {
#ifdef __EMSCRIPTEN__
  (void)options;
  return salvo::ReadChallengeQuery(salvo::PageQuery(), salvo::CatalogueLevels());
#else
  if (options.challenge.empty()) return {};
  return salvo::ReadChallengeArgument(options.challenge, salvo::CatalogueLevels());
#endif
}

Challenge::Actions ChallengeActionsOf(const ChallengeLink& link, const std::vector<std::string>& arguments) {
#ifdef SALVO_WINDOWED
  return salvo::WindowChallengeActions(link, arguments);
#else
  (void)link;
  (void)arguments;
  return {};
#endif
}

int RunGame(const salvo::CommandLine& options, const std::vector<std::string>& arguments) {
  if (!ContentIsValid()) return 2;
  const std::optional<ChallengeLink> challenge = salvo::OpenChallenge(ChallengeOfRun(options));
  // A given seed replays a run exactly, and a run of counted frames (on the simulated clock)
  // is one by default; otherwise every run differs. A challenge is its link's seed.
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::uint64_t unseeded = options.frames > 0 ? salvo::CommandLine::kDefaultAutoPlaySeed : now;
  engine::Random::Seed(challenge ? challenge->seed : options.seed.value_or(unseeded));
  if (!options.dataDir.empty()) {
    engine::DataFolder::SetOverride(options.dataDir);
    if (engine::DataFolder::FileIn(engine::DataFolder::kPrefsFileName).empty()) {
      Print(stderr, "salvo: --data-dir " + options.dataDir + " cannot hold the game's data (not a folder that can be made or written)\n");
      return 2;
    }
  }
  // A path that can hold no store (a folder, a device, a dangling link) is refused untouched.
  if (!options.prefsFile.empty()) {
    if (std::string problem = engine::PreferenceStore::ProblemWithFile(options.prefsFile); !problem.empty()) {
      Print(stderr, "salvo: --prefs " + options.prefsFile + " " + problem + "\n");
      return 2;
    }
  }
  // A run started at a chosen level, or a challenge, plays a new profile that no file keeps:
  // the player's store is not even opened. A challenge brings its own level (a test address's
  // `level=` beside it does not count).
  const int level = challenge ? 0 : options.level;
  const bool newProfile = level > 0 || challenge;
  engine::PreferenceStore::Install(newProfile ? std::make_unique<engine::MemoryStore>()
                                              : engine::PreferenceStore::OpenForPlatform(options.prefsFile));
#ifndef __EMSCRIPTEN__
  // The headless setup exists to make the store: a store it cannot use is its failure.
  if (options.mode == salvo::RunMode::Headless && engine::PreferenceStore::Current().InMemoryOnly()) {
    Print(stderr, "salvo: the preference store " +
                      (options.prefsFile.empty() ? engine::DataFolder::FileIn(engine::DataFolder::kPrefsFileName)
                                                 : options.prefsFile) +
                      " cannot be used (the line above says why)\n");
    engine::PreferenceStore::Install(nullptr);
    return 1;
  }
#endif
  engine::Ads::Install(engine::HeadlessAdsSdk::WithDataFolderLog());
  VantixApp::Initialize();
  if (level > 0) salvo::StartAtLevel(level);
  if (challenge) {
    salvo::BeginChallenge(*challenge, ChallengeActionsOf(*challenge, arguments));
    engine::Log::Info("challenge: level " + std::to_string(challenge->level) + ", seed " + std::to_string(challenge->seed) +
                      ", on a new profile in memory");
  }
#ifdef SALVO_WINDOWED
  if (options.mode == salvo::RunMode::Window) return RunWindow(options);
#endif
#ifdef __EMSCRIPTEN__
  Print(stdout, "Salvo: content is valid; progress is stored in this browser's storage.\n");
#else
  Print(stdout, "Salvo: content is valid; progress is stored in " +
                    (options.prefsFile.empty() ? engine::DataFolder::FileIn(engine::DataFolder::kPrefsFileName) : options.prefsFile) +
                    ".\n");
#endif
  engine::EngineRuntime::Reset();
  return 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The page passes no command line: the game runs in its canvas on the packed content (on the
// test page, at the level its address names), and none of the command line's code ships.
int main() {
  engine::AssetDatabase::SetContentRoot(SALVO_PACKED_CONTENT_DIR);
  salvo::CommandLine options;
#ifdef SALVO_WEB_TEST_HOOKS
  options.level = salvo::AutotestLevel();
#endif
  return RunGame(options, {});
}
#else
int main(int argc, char** argv) {
  salvo::CommandLine options = salvo::CommandLine::Parse(argc, argv);
  if (options.error.empty()) options.error = options.OutputOverStore();
  if (!options.error.empty()) {
    Print(stderr, "salvo: " + options.error + "\n" + salvo::CommandLine::Usage() + "\n");
    return salvo::CommandLine::kUsageStatus;
  }
  if (options.mode == salvo::RunMode::Help) {
    Print(stdout, salvo::CommandLine::Help() + "\n");
    return 0;
  }
#ifdef SALVO_PACKED_CONTENT_DIR
  engine::AssetDatabase::SetContentRoot(SALVO_PACKED_CONTENT_DIR);
#endif
  if (!options.contentDir.empty()) {
    if (!IsFolder(options.contentDir)) {
      Print(stderr, "salvo: --content " + options.contentDir + " is not a folder\n");
      return 2;
    }
    engine::AssetDatabase::SetContentRoot(options.contentDir);
  }
  switch (options.mode) {
    case salvo::RunMode::ValidateContent: return ValidateContent();
    case salvo::RunMode::AutoPlay: return salvo::RunAutoPlay(options, std::cout, std::cerr);
    case salvo::RunMode::DumpPrefs: return salvo::DumpPrefs(options.prefsFile, std::cout, std::cerr);
    case salvo::RunMode::Balance: return salvo::RunBalance(options, SelfPath(argv[0]), std::cout, std::cerr);
    default: return RunGame(options, std::vector<std::string>(argv, argv + argc));
  }
}
#endif
