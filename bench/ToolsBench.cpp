// The tools at the game's own speed:
//   - the auto-player over the first kCatalogueLevels levels of the catalogue (headless, the
//     simulated clock, the hunting strategy, one run per seed): game seconds of its attempts
//     over the wall seconds of the runs, against the battle benchmark's whole-level figure
//     measured in the same run (BM_BattleWholeLevel, or measured here when that one was
//     filtered out); target: at least kTargetRatio of it;
//   - the browser test's state (TestState, written as the text salvo_test_state() hands
//     out) on the largest level, asked every kPollFrames frames as a test polls it while the
//     auto-player plays the level from its start screen to its end: milliseconds per call,
//     the mean, median and longest; target: a mean of at most kTargetStateMs.
// Each figure is printed as one JSON line on stdout with its target and "ok" or "OVER TARGET".
// This file sorts after BattleBench.cpp, so its benchmarks run after the battle ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayRun.h"
#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/LevelStart.h"
#include "app/StartupCheck.h"
#include "app/TestState.h"
#include "bench/Median.h"
#include "bench/WholeLevelFigure.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HeadlessAdsSdk.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/Screen.h"
#include "game/battle/LevelController.h"
#include "game/scenes/LevelScene.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kCatalogueLevels = 21;
constexpr double kTargetRatio = 0.8;
constexpr int kStateLevel = 21;
constexpr int kPollFrames = 6;  // 100 ms at 60 frames per second
constexpr int kStateFrames = 60 * 60 * 4;  // four game minutes at most
constexpr double kTargetStateMs = 2.0;
constexpr salvo::CanvasCss kPhoneCanvas{390.0, 844.0};

const char* Verdict(bool met) { return met ? "ok" : "OVER TARGET"; }

double SecondsBetween(WallClock::time_point from, WallClock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The game seconds of the attempts an auto-player run printed (their `game_s=`).
double AttemptGameSeconds(const std::string& lines) {
  double total = 0.0;
  std::istringstream in(lines);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find(" game_s=");
    if (line.rfind("attempt=", 0) == 0 && at != std::string::npos) total += std::stod(line.substr(at + 8));
  }
  return total;
}

void BM_AutoPlayCatalogue(benchmark::State& state) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    salvo::CommandLine line;
    line.mode = salvo::RunMode::AutoPlay;
    line.levels = kCatalogueLevels;
    line.seed = seed++;
    line.strategy = salvo::TargetChoice::Hunt;
    line.contentDir = SALVO_BENCH_CONTENT_DIR;
    engine::AssetDatabase::SetContentRoot(SALVO_BENCH_CONTENT_DIR);
    std::ostringstream out;
    std::ostringstream err;
    const WallClock::time_point from = WallClock::now();
    const int status = salvo::RunAutoPlay(line, out, err);
    const double seconds = SecondsBetween(from, WallClock::now());
    if (status == 2) {
      state.SkipWithError("the content did not load");
      return;
    }
    gameSeconds += AttemptGameSeconds(out.str());
    wallSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  engine::AssetTypes::Clear();
  const double multiple = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  double wholeLevel = bench::LastWholeLevelMultiple();
  if (wholeLevel <= 0.0) wholeLevel = bench::MeasureWholeLevelMultiple(8);
  const double ratio = wholeLevel > 0.0 ? multiple / wholeLevel : 0.0;
  state.counters["x_realtime"] = multiple;
  state.counters["ratio"] = ratio;
  std::printf(
      "{\"bench\":\"autoplay_catalogue_realtime_multiple\",\"levels\":%d,\"runs\":%lld,\"value\":%.1f,"
      "\"game_seconds\":%.1f,\"wall_seconds\":%.3f,\"whole_level_value\":%.1f,\"ratio\":%.2f,\"target_ratio\":%.1f,"
      "\"verdict\":\"%s\"}\n",
      kCatalogueLevels, static_cast<long long>(state.iterations()), multiple, gameSeconds, wallSeconds, wholeLevel,
      ratio, kTargetRatio, Verdict(ratio >= kTargetRatio));
  std::fflush(stdout);
}
BENCHMARK(BM_AutoPlayCatalogue)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh engine whose profile in memory stands at the level (salvo::StartAtLevel), the
// auto-player kept across loads, the boot scene loaded; false when the content does not load.
bool StartAtLevelWithAutoPlayer(int level) {
  LevelController::Data.reset();
  engine::EngineRuntime::Reset();
  engine::AssetTypes::Clear();
  engine::Log::SetEchoInformation(false);
  engine::AssetDatabase::SetContentRoot(SALVO_BENCH_CONTENT_DIR);
  engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
  std::ostringstream problems;
  if (!salvo::CheckContent(problems)) return false;
  salvo::StartAtLevel(level);
  // The program starts again on the stored profile, as after a --level start.
  engine::EngineRuntime::Reset();
  engine::AssetTypes::Clear();
  if (!salvo::CheckContent(problems)) return false;
  engine::Random::Seed(1);
  engine::FrameLoop::UseSimulatedClock(salvo::kFrameSeconds);
  engine::Screen::SetResolution(static_cast<int>(kPhoneCanvas.width), static_cast<int>(kPhoneCanvas.height));
  engine::Ads::Install(std::make_unique<engine::HeadlessAdsSdk>(engine::RewardedScript::Always));
  LevelScene::RegisterScenes();
  engine::SceneObject* host = engine::SceneObject::Create("AutoPlayer");
  host->AddComponent<salvo::AutoPlayer>()->Configure(salvo::TargetChoice::Hunt, 1);
  engine::SceneObject::KeepAcrossLoads(*host);
  return engine::SceneManager::LoadScene(LevelScene::BootScene);
}

// One state text, as the page asks for it; kept out of line so that a profiler can count it
// alone.
[[gnu::noinline]] std::size_t StateText() { return engine::WriteJson(salvo::TestState(kPhoneCanvas)).size(); }

using salvo_bench::Median;

void BM_TestStateOnLargestLevel(benchmark::State& state) {
  std::vector<double> millis;
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (!StartAtLevelWithAutoPlayer(kStateLevel)) {
      state.SkipWithError("the content did not load");
      return;
    }
    millis.clear();
    for (int frame = 1; frame <= kStateFrames; ++frame) {
      engine::FrameLoop::Step();
      if (frame % kPollFrames != 0) continue;
      const WallClock::time_point from = WallClock::now();
      bytes = std::max(bytes, StateText());
      millis.push_back(SecondsBetween(from, WallClock::now()) * 1e3);
    }
    double total = 0.0;
    for (double ms : millis) total += ms;
    state.SetIterationTime(total / 1e3);
  }
  LevelController::Data.reset();
  engine::EngineRuntime::Reset();
  engine::AssetTypes::Clear();
  engine::Ads::Install(nullptr);
  engine::PreferenceStore::Install(nullptr);
  double total = 0.0;
  for (double ms : millis) total += ms;
  const double mean = millis.empty() ? 0.0 : total / static_cast<double>(millis.size());
  const double longest = millis.empty() ? 0.0 : *std::max_element(millis.begin(), millis.end());
  state.counters["mean_ms"] = mean;
  std::printf(
      "{\"bench\":\"test_state_ms\",\"level\":%d,\"calls\":%zu,\"mean\":%.3f,\"median\":%.3f,\"max\":%.3f,"
      "\"largest_text_bytes\":%zu,\"target_mean\":%.1f,\"verdict\":\"%s\"}\n",
      kStateLevel, millis.size(), mean, Median(millis), longest, bytes, kTargetStateMs,
      Verdict(mean <= kTargetStateMs));
  std::fflush(stdout);
}
BENCHMARK(BM_TestStateOnLargestLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
