// A headless battle of the shipped game on its largest level (the most field cells, then the
// most enemy ships), on the simulated clock at 60 frames per second with no renderer:
//   - the logic time of one steady battle frame (from the first turn to the level's decision),
//   - the heap allocations of such a frame,
//   - how many times faster than real time the whole level is played.
// The human side holds the level's largest enemy fleet and is played by BattleDriver; the
// opponent is the level's own. Every play is seeded, so a run is the same games each time.
// Each figure is also printed as one JSON line on stdout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/StartupCheck.h"
#include "bench/AllocationCounter.h"
#include "bench/LargestLevel.h"
#include "bench/Median.h"
#include "bench/WholeLevelFigure.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/BaseSceneCollection.h"
#include "game/battle/LevelController.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/scenes/LevelScene.h"
#include "game/ships/PlayerData.h"
#include "game/ships/ShipController.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The median logic time of a steady battle frame on the largest level should stay under this.
constexpr double kFrameTargetMicros = 7.0;

// One measured battle frame; kept out of line so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame() {
  bench::RecordAllocationSites(true);
  engine::FrameLoop::Step();
  bench::RecordAllocationSites(false);
}

double MicrosecondsBetween(WallClock::time_point from, WallClock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

void PrintJson(const char* bench, const char* figure, double value, const std::string& extra = {}) {
  std::printf("{\"bench\":\"%s\",\"%s\":%.3f%s}\n", bench, figure, value, extra.c_str());
  std::fflush(stdout);
}

using bench::LargestLevel;
using bench::LevelChoice;

// A fresh engine with the shipped content loaded, every scene registered, the largest level
// chosen, and a profile in memory whose fleet is that level's largest enemy fleet (a new
// player's one small ship would lose every level at its first stage). False (with the
// problems on stderr) when the content does not load.
bool PrepareEngine(std::uint64_t seed, LevelChoice& level) {
  // The level record outlives its scene (the controller's static); drop the last play's.
  LevelController::Data.reset();
  engine::EngineRuntime::Reset();
  engine::AssetTypes::Clear();
  engine::Log::SetEchoInformation(false);
  engine::AssetDatabase::SetContentRoot(SALVO_BENCH_CONTENT_DIR);
  std::ostringstream problems;
  if (!salvo::CheckContent(problems)) {
    std::fprintf(stderr, "%s", problems.str().c_str());
    return false;
  }
  level = LargestLevel();
  auto profile = std::make_unique<engine::MemoryStore>();
  profile->SetString(PlayerData::Key, level.fleet);
  engine::PreferenceStore::Install(std::move(profile));
  engine::Random::Seed(seed);
  engine::FrameLoop::UseSimulatedClock(kFrameSeconds);
  LevelScene::RegisterScenes();
  return true;
}

// Plays the human side as a fair player who has learnt the game: at each of its turns it
// fires as many shots as it has at covered cells of the current opponent's field, each one
// at a cell over a living enemy ship with kHitChance, else at another covered cell, drawn
// with the engine's random source. (Random shots alone take many game minutes to finish a
// level of this size.) It notes when the turns begin and when the level is decided. Lives in
// the level scene.
class BattleDriver : public engine::Component {
 public:
  static constexpr float kHitChance = 0.8f;

  bool TurnsStarted() const { return turnsStarted; }
  bool Decided() const { return decided; }
  bool Won() const { return won; }

 protected:
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       decided = true;
                                       won = p.GetParamAs<bool>();
                                     }));
    if (TurnManager* turns = TurnManager::Instance()) turns->onTurnStarted.Add(this, &BattleDriver::HandleTurn);
  }

 private:
  void HandleTurn(PlayerEntity* side) {
    turnsStarted = true;
    SharedData* level = LevelController::Data.get();
    if (!level || side != level->HumanPlayer()) return;
    auto* field = dynamic_cast<GridFieldController*>(level->AIPlayer()->Field());
    if (!field) return;
    SortCoveredCells(*field, *level->AIPlayer());
    targets.clear();
    PlayerEntity* human = level->HumanPlayer();
    for (int shot = 0; shot < human->AmmoCount() && !(overShips.empty() && elsewhere.empty()); ++shot) {
      bool aimed = !overShips.empty() && (elsewhere.empty() || engine::Random::Value() < kHitChance);
      targets.push_back(TakeRandom(aimed ? overShips : elsewhere)->Position());
    }
    human->Launch(targets);
    overShips.clear();
    elsewhere.clear();
  }

  void SortCoveredCells(const GridFieldController& field, const PlayerEntity& opponent) {
    overShips.clear();
    elsewhere.clear();
    for (ShipController* ship : opponent.EachShip()) {
      if (ship->Health() <= 0 || !ship->Collider()) continue;
      field.ForEachNode<CellNode>(ship->Collider()->WorldBounds(), [this](CellNode* cell) {
        if (cell && !cell->IsRevealed() && std::find(overShips.begin(), overShips.end(), cell) == overShips.end()) {
          overShips.push_back(cell);
        }
      });
    }
    for (const auto& cell : field.Cells()) {
      if (cell && !cell->IsRevealed() && std::find(overShips.begin(), overShips.end(), cell.Get()) == overShips.end()) {
        elsewhere.push_back(cell.Get());
      }
    }
  }

  static CellNode* TakeRandom(std::vector<CellNode*>& cells) {
    auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())));
    CellNode* cell = cells[pick];
    cells[pick] = cells.back();
    cells.pop_back();
    return cell;
  }

  std::vector<CellNode*> overShips;
  std::vector<CellNode*> elsewhere;
  std::vector<engine::Vector3> targets;
  bool turnsStarted = false;
  bool decided = false;
  bool won = false;
};

// One play of the largest level on a fresh engine: loaded, its battle announced and its
// start pressed. A play whose first turn has not begun after a game minute, or that is not
// decided after four, counts as stuck: it is set aside and reported as stuck_plays.
class HeadlessBattle {
 public:
  // Prepares the engine and loads the level; false (said on stderr) when it cannot be done.
  bool Start(std::uint64_t seed) { return Prepare(seed) && Load(); }

  // A fresh engine for the next play (PrepareEngine).
  bool Prepare(std::uint64_t seed) { return PrepareEngine(seed, level); }
  // Loads the level on the prepared engine.
  bool Load() {
    driver = engine::Ref<BattleDriver>();
    if (level.scene.empty() || !engine::SceneManager::LoadScene(level.scene)) {
      std::fprintf(stderr, "battle bench: no level scene to load\n");
      return false;
    }
    if (!engine::FrameLoop::RunUntil([] { return LevelController::Data != nullptr; }, 60)) {
      std::fprintf(stderr, "battle bench: %s announced no battle\n", level.scene.c_str());
      return false;
    }
    driver = engine::SceneObject::Create("BattleDriver")->AddComponent<BattleDriver>();
    EventisOrrinExtension::OnEvent(driver.Get(), EventsGame::OnStartLVLPressed);
    return true;
  }

  // Runs frames until the first turn has begun; false when the fleets are still sailing after
  // a game minute.
  bool ReachFirstTurn() {
    return engine::FrameLoop::RunUntil([this] { return !driver || driver->TurnsStarted(); }, kPlacementFrames) &&
           driver;
  }

  // The level was decided, or its scene went away.
  bool Over() const { return !driver || driver->Decided(); }
  bool Won() const { return driver && driver->Won(); }
  // Game seconds since the scene load (the engine's clock starts at zero with each play).
  double GameSeconds() const { return engine::Time::GameTime(); }
  bool Stuck() const { return GameSeconds() > kLevelSeconds; }
  const LevelChoice& Level() const { return level; }

 private:
  static constexpr int kPlacementFrames = 60 * 60;
  static constexpr double kLevelSeconds = 4 * 60.0;

  LevelChoice level;
  engine::Ref<BattleDriver> driver;
};

// Starts plays from `seed` on until one reaches its first turn; counts the stuck ones.
bool StartPlay(HeadlessBattle& battle, std::uint64_t& seed, int& stuck) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (!battle.Start(seed++)) return false;
    if (battle.ReachFirstTurn()) return true;
    ++stuck;
  }
  return false;
}

using salvo_bench::Median;

std::string LevelNote(const LevelChoice& level, int stuck) {
  return ",\"level\":\"" + level.scene + "\",\"cells\":" + std::to_string(level.cells) +
         ",\"ships\":" + std::to_string(level.ships) + ",\"stuck_plays\":" + std::to_string(stuck);
}

void EndPlays() {
  LevelController::Data.reset();
  engine::EngineRuntime::Reset();
}

// Per-frame figures of the steady battle frames measured so far.
struct FrameSamples {
  std::vector<double> micros;
  std::vector<std::uint64_t> allocations;

  void Reserve(std::size_t n) {
    micros.reserve(n);
    allocations.reserve(n);
  }
  // Forgets the samples from `size` on (a play that got stuck).
  void Truncate(std::size_t size) {
    micros.resize(std::min(size, micros.size()));
    allocations.resize(std::min(size, allocations.size()));
  }
  double MeanAllocations() const {
    double sum = 0.0;
    for (std::uint64_t a : allocations) sum += static_cast<double>(a);
    return allocations.empty() ? 0.0 : sum / static_cast<double>(allocations.size());
  }
  std::size_t FramesWithoutAllocation() const {
    return static_cast<std::size_t>(std::count(allocations.begin(), allocations.end(), std::uint64_t{0}));
  }
};

void ReportFrames(benchmark::State& state, const FrameSamples& samples, const LevelChoice& level, int stuck) {
  double medianMicros = Median(samples.micros);
  double medianAllocations = static_cast<double>(Median(samples.allocations));
  double meanAllocations = samples.MeanAllocations();
  state.counters["median_us"] = medianMicros;
  state.counters["allocs_median"] = medianAllocations;
  state.counters["allocs_mean"] = meanAllocations;
  state.SetLabel(level.scene);
  std::string frames = ",\"frames\":" + std::to_string(samples.micros.size());
  const char* verdict = medianMicros <= kFrameTargetMicros ? "ok" : "OVER TARGET";
  PrintJson("battle_frame_logic_us", "median", medianMicros,
            LevelNote(level, stuck) + frames + ",\"target\":" + std::to_string(kFrameTargetMicros) +
                ",\"verdict\":\"" + verdict + "\"");
  PrintJson("battle_frame_allocations", "median", medianAllocations,
            ",\"mean\":" + std::to_string(meanAllocations) +
                ",\"frames_without\":" + std::to_string(samples.FramesWithoutAllocation()) + frames);
}

// One iteration is one steady battle frame (from the first turn to the level's decision);
// a decided level is replaced by a fresh play, outside the measured time.
void BM_BattleFrame(benchmark::State& state) {
  HeadlessBattle battle;
  std::uint64_t seed = 1;
  int stuck = 0;
  if (!StartPlay(battle, seed, stuck)) {
    state.SkipWithError("the battle did not start");
    return;
  }
  FrameSamples samples;
  samples.Reserve(static_cast<std::size_t>(state.max_iterations));
  std::size_t playStart = 0;
  for (auto _ : state) {
    std::uint64_t allocatedBefore = bench::CurrentAllocations().allocations;
    WallClock::time_point from = WallClock::now();
    MeasuredFrame();
    WallClock::time_point to = WallClock::now();
    samples.allocations.push_back(bench::CurrentAllocations().allocations - allocatedBefore);
    samples.micros.push_back(MicrosecondsBetween(from, to));
    state.SetIterationTime(samples.micros.back() / 1e6);
    if (!battle.Over() && !battle.Stuck()) continue;
    if (battle.Stuck()) {
      samples.Truncate(playStart);
      ++stuck;
    }
    if (!StartPlay(battle, seed, stuck)) {
      state.SkipWithError("the battle did not restart");
      break;
    }
    playStart = samples.micros.size();
  }
  ReportFrames(state, samples, battle.Level(), stuck);
  bench::PrintAllocationSites();
  EndPlays();
}
BENCHMARK(BM_BattleFrame)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Plays one seed's level from its scene load to its decision; the wall seconds it took, or
// 0 when the play got stuck.
[[gnu::noinline]] double PlayWholeLevel(HeadlessBattle& battle, std::uint64_t seed) {
  if (!battle.Prepare(seed)) return 0.0;
  WallClock::time_point from = WallClock::now();
  bool started = battle.Load() && battle.ReachFirstTurn();
  while (started && !battle.Over() && !battle.Stuck()) engine::FrameLoop::Step();
  WallClock::time_point to = WallClock::now();
  return started && battle.Over() ? MicrosecondsBetween(from, to) / 1e6 : 0.0;
}

double lastWholeLevelMultiple = 0.0;

// One iteration plays the whole level from its scene load to its decision, each play with
// its own seed; the figure is the game seconds over the wall seconds of all plays together.
// Loading the content is left out (it belongs to the program's start), and so are stuck plays.
void BM_BattleWholeLevel(benchmark::State& state) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint64_t seed = 100;
  int stuck = 0;
  int won = 0;
  HeadlessBattle battle;
  for (auto _ : state) {
    double playSeconds = 0.0;
    for (int attempt = 0; attempt < 10 && playSeconds == 0.0; ++attempt) {
      playSeconds = PlayWholeLevel(battle, seed++);
      stuck += playSeconds == 0.0 ? 1 : 0;
    }
    if (playSeconds == 0.0) {
      state.SkipWithError("no play of the level was decided");
      break;
    }
    gameSeconds += battle.GameSeconds();
    wallSeconds += playSeconds;
    won += battle.Won() ? 1 : 0;
    state.SetIterationTime(playSeconds);
  }
  double multiple = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  lastWholeLevelMultiple = multiple;
  state.counters["x_realtime"] = multiple;
  state.counters["game_s"] = gameSeconds;
  state.SetLabel(battle.Level().scene);
  PrintJson("battle_level_realtime_multiple", "value", multiple,
            LevelNote(battle.Level(), stuck) + ",\"won\":" + std::to_string(won) +
                ",\"game_seconds\":" + std::to_string(gameSeconds) + ",\"wall_seconds\":" + std::to_string(wallSeconds));
  EndPlays();
}
BENCHMARK(BM_BattleWholeLevel)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

double bench::MeasureWholeLevelMultiple(int plays) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  std::uint64_t seed = 100;
  HeadlessBattle battle;
  for (int play = 0; play < plays; ++play) {
    double playSeconds = 0.0;
    for (int attempt = 0; attempt < 10 && playSeconds == 0.0; ++attempt) playSeconds = PlayWholeLevel(battle, seed++);
    if (playSeconds == 0.0) break;
    gameSeconds += battle.GameSeconds();
    wallSeconds += playSeconds;
  }
  EndPlays();
  return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

double bench::LastWholeLevelMultiple() { return lastWholeLevelMultiple; }
