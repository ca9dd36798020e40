// How long a player waits between turns: from the human's last mark (the last target update
// before the human side's volley) to the human side's next "turn_started", read from the
// auto-player's trace of the first lesson (one ship a side), at each battle speed. Every
// wait of kSeeds plays counts once; a level's deciding volley has no next turn and is left
// out. Printed as one JSON line per speed with the median and the longest wait in game
// seconds (the trace's `t`) and in seconds on screen (frames / 60), against kTargetSeconds
// of screen time at 1x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AutoPlayRun.h"
#include "app/CommandLine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/battle/BattleClock.h"

namespace {

constexpr double kTargetSeconds = 4.0;
constexpr int kSeeds = 8;
constexpr double kFramesPerSecond = 60.0;

struct Wait {
  double gameSeconds = 0.0;
  double screenSeconds = 0.0;
};

struct TraceClock {
  std::int64_t frame = 0;
  double time = 0.0;
};

// The waits of one trace. A trace line that does not parse ends the reading (a cut file).
void ReadWaits(const std::string& path, std::vector<Wait>& waits) {
  std::ifstream in(path);
  std::string text;
  std::string error;
  TraceClock lastMark;
  TraceClock fired;
  bool volleyOut = false;
  while (std::getline(in, text)) {
    engine::JsonValue line;
    if (!engine::ParseJson(text, line, error)) return;
    const engine::JsonValue* ev = line.Find("ev");
    const engine::JsonValue* side = line.Find("side");
    if (!ev) continue;
    TraceClock now{line.Find("f") ? line.Find("f")->Integer() : 0, line.Find("t") ? line.Find("t")->Number() : 0.0};
    const bool human = side && side->Integer() == 0;
    if (ev->Text() == "ON_TARGET_UPDATE") {
      lastMark = now;
    } else if (ev->Text() == "launch" && human) {
      fired = lastMark;
      volleyOut = true;
    } else if (ev->Text() == "turn_started" && human && volleyOut) {
      waits.push_back({now.time - fired.time, static_cast<double>(now.frame - fired.frame) / kFramesPerSecond});
      volleyOut = false;
    } else if (ev->Text() == "level_loaded" || ev->Text() == "ON_LEVEL_END") {
      volleyOut = false;
    }
  }
}

// A store file holding the battle speed, for the auto-player to open as its profile.
bool WriteSpeedStore(const std::string& path, int speed) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::unique_ptr<engine::KeyValueStore> store = engine::PreferenceStore::OpenForPlatform(path);
  if (!store || !store->SetInt(BattleClock::SpeedKey, speed)) return false;
  store->Flush();
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Plays the first lesson kSeeds times at the speed; false when a play fails.
bool PlayLessons(int speed, std::vector<Wait>& waits) {
  // The process id keeps another checkout's bench on the same machine out of these files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("salvo_turn_pace_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (int seed = 1; seed <= kSeeds; ++seed) {
    salvo::CommandLine line;
    line.mode = salvo::RunMode::AutoPlay;
    line.levels = 1;
    line.seed = static_cast<std::uint64_t>(seed);
    line.contentDir = SALVO_BENCH_CONTENT_DIR;
    line.prefsFile = (folder / "prefs.sqlite").string();
    line.traceFile = (folder / "trace.jsonl").string();
    if (!WriteSpeedStore(line.prefsFile, speed)) {
      std::fprintf(stderr, "turn pace bench: cannot write %s\n", line.prefsFile.c_str());
      return false;
    }
    engine::AssetDatabase::SetContentRoot(SALVO_BENCH_CONTENT_DIR);
    std::ostringstream out;
    std::ostringstream err;
    if (salvo::RunAutoPlay(line, out, err) != 0) {
      std::fprintf(stderr, "turn pace bench: seed %d at %dx: %s", seed, speed, err.str().c_str());
      return false;
    }
    ReadWaits(line.traceFile, waits);
  }
  return true;
}

void BM_TurnPace(benchmark::State& state) {
  const int speed = static_cast<int>(state.range(0));
  std::vector<Wait> waits;
  for (auto _ : state) {
    waits.clear();
    if (!PlayLessons(speed, waits) || waits.empty()) {
      state.SkipWithError("the lesson was not played");
      return;
    }
  }
  std::vector<double> game;
  std::vector<double> screen;
  for (const Wait& wait : waits) {
    game.push_back(wait.gameSeconds);
    screen.push_back(wait.screenSeconds);
  }
  state.counters["median_s"] = Median(screen);
  state.counters["max_s"] = Longest(screen);
  std::printf(
      "{\"bench\":\"turn_pace\",\"speed\":%d,\"waits\":%zu,\"median_s\":%.3f,\"max_s\":%.3f,"
      "\"median_game_s\":%.3f,\"max_game_s\":%.3f,\"target_s\":%.1f}\n",
      speed, waits.size(), Median(screen), Longest(screen), Median(game), Longest(game), kTargetSeconds);
  std::fflush(stdout);
}

}  // namespace

BENCHMARK(BM_TurnPace)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
