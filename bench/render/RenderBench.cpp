// The render benchmark: the shipped game's largest level drawn in a 540 x 960 window (under
// xvfb-run, llvmpipe) on the simulated clock, its human side played by RenderBattleDriver.
// After the fleets have reached their spots it measures `--frames` battle frames (default
// 300) and prints, as JSON lines, the renderer's CPU submit time per frame (the scene walk
// and every GL call of the frame, GlRenderer::LastFrameStats) and its draw calls per frame.
// With `--shots DIR` it also writes the fleet phase, a volley being aimed and the last frame
// as PNGs there, and the measured frames listed by `--shot-frames 10,20,...`. Exits 1 when no window opens or the battle does not start.
// Each measured battle frame is paired with a frame of an empty window that only clears
// (the same window, the same swap): the wall time of a whole battle frame (events, logic,
// drawing, swap) over that of the empty frame next to it is the desktop frame's cost
// against the least a frame can cost on this machine, measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ButtonPresser.h"
#include "app/Finger.h"
#include "app/StartupCheck.h"
#include "bench/AllocationCounter.h"
#include "bench/LargestLevel.h"
#include "bench/Median.h"
#include "bench/render/RenderBattleDriver.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/window/Window.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/gl/GlRenderer.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/BaseSceneCollection.h"
#include "game/battle/LevelController.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/scenes/LevelScene.h"
#include "game/ships/PlayerData.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kSubmitTargetMs = 0.7;
constexpr double kEmptyWindowTargetRatio = 2.0;

const char* Verdict(double value, double target) { return value <= target ? "ok" : "OVER TARGET"; }

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Options {
  int frames = 300;
  std::string shots;
  std::vector<int> shotFrames;  // measured frames also written as frame_<n>.png
};

std::vector<int> ReadFrameList(const std::string& text) {
  std::vector<int> frames;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) frames.push_back(std::atoi(item.c_str()));
  return frames;
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    if (name == "--frames") options.frames = std::max(1, std::atoi(argv[i + 1]));
    if (name == "--shots") options.shots = argv[i + 1];
    if (name == "--shot-frames") options.shotFrames = ReadFrameList(argv[i + 1]);
  }
  return options;
}

using bench::LargestLevel;
using bench::LevelChoice;

bool PrepareEngine(LevelChoice& level) {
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
  engine::Random::Seed(7);
  engine::FrameLoop::UseSimulatedClock(kFrameSeconds);
  LevelScene::RegisterScenes();
  return true;
}

// Runs the frames; the renderer draws after each frame's step (where its render hook would),
// so that the heap allocations of its frame are counted apart from the game's.
class Run {
 public:
  Run(engine::Window& window, engine::GlRenderer& renderer, const Options& options)
      : window(window), renderer(renderer), options(options) {}

  std::uint64_t lastAllocations = 0;  // of the renderer's last frame

  void Frame(const char* shot = nullptr) {
    window.PollEvents();
    engine::FrameLoop::Step();
    std::uint64_t before = bench::CurrentAllocations().allocations;
    renderer.RenderScene();
    lastAllocations = bench::CurrentAllocations().allocations - before;
    if (shot && !options.shots.empty()) {
      engine::GlRenderer::SaveScreenshot(options.shots + "/" + shot, window.FramebufferWidth(), window.FramebufferHeight());
    }
    window.SwapBuffers();
  }
  // A frame of the same window with nothing in it: cleared and swapped.
  void EmptyFrame() {
    window.PollEvents();
    engine::DrawList empty;
    empty.screenWidth = window.FramebufferWidth();
    empty.screenHeight = window.FramebufferHeight();
    renderer.Draw(empty);
    window.SwapBuffers();
  }
  // Taps the level screen's button as a player would, once it can be pressed (within a
  // minute of frames); `shot` is the frame before the tap. False when it never could be.
  bool Press(salvo::LevelButton button, const char* shot = nullptr) {
    presser.Find();
    if (!FramesUntil([&] { return presser.PressPoint(button).has_value(); }, 3600)) return false;
    for (int i = 0; i < 30; ++i) Frame();
    Frame(shot);
    presser.Press(button, finger);
    return FramesUntil([&] {
      finger.Step();
      return finger.IsIdle() && !presser.PressPoint(button).has_value();
    }, 600);
  }
  bool CanPress(salvo::LevelButton button) {
    presser.Find();
    return presser.PressPoint(button).has_value();
  }
  // Runs frames until `done` holds; false after `limit` frames.
  template <class Done>
  bool FramesUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

 private:
  engine::Window& window;
  engine::GlRenderer& renderer;
  const Options& options;
  salvo::ButtonPresser presser;
  salvo::Finger finger;
};

using salvo_bench::Median;

double Mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ReadOptions(argc, argv);
  LevelChoice level;
  if (!PrepareEngine(level)) return 1;
  engine::Window window;
  if (!window.Open(engine::WindowSettings{})) {
    std::fprintf(stderr, "render bench: no window (run it under xvfb-run)\n");
    return 1;
  }
  engine::GlRenderer renderer;
  if (!renderer.Initialize(engine::GlRendererSettings{}, engine::MaterialColors::FromContent())) return 1;
  Run run(window, renderer, options);
  if (!engine::SceneManager::LoadScene(level.scene) ||
      !run.FramesUntil([] { return LevelController::Data != nullptr; }, 60)) {
    std::fprintf(stderr, "render bench: %s announced no battle\n", level.scene.c_str());
    return 1;
  }
  engine::Ref<RenderBattleDriver> driver = engine::SceneObject::Create("RenderDriver")->AddComponent<RenderBattleDriver>();
  // The fleet phase (buying, merging) shows only on levels that have one: then Fight ends it.
  bool started = run.Press(salvo::LevelButton::Start, "fleet.png") &&
                 run.FramesUntil([&] { return !driver || driver->TurnsStarted() || run.CanPress(salvo::LevelButton::Fight); }, 3600);
  if (started && driver && !driver->TurnsStarted()) started = run.Press(salvo::LevelButton::Fight, "shop.png");
  if (!started || !run.FramesUntil([&] { return !driver || driver->TurnsStarted(); }, 3600) || !driver) {
    std::fprintf(stderr, "render bench: the battle did not start (buttons: %s)\n", salvo::ButtonPresser::Describe().c_str());
    return 1;
  }
  std::vector<double> submit;
  std::vector<double> walk;
  std::vector<double> calls;
  std::vector<double> allocations;
  std::vector<double> frameWall;
  std::vector<double> emptyWall;
  frameWall.reserve(static_cast<std::size_t>(options.frames));
  emptyWall.reserve(static_cast<std::size_t>(options.frames));
  allocations.reserve(static_cast<std::size_t>(options.frames));
  submit.reserve(static_cast<std::size_t>(options.frames));
  walk.reserve(static_cast<std::size_t>(options.frames));
  calls.reserve(static_cast<std::size_t>(options.frames));
  int volleys = 0;
  for (int i = 0; i < options.frames; ++i) {
    int aimLeft = driver ? driver->AimFramesLeft() : 0;
    if (aimLeft == RenderBattleDriver::kAimFrames) ++volleys;
    // Late in the second volley's aim the camera has settled and the first volley's hits
    // and misses are on the field.
    bool aimShot = volleys == 2 && aimLeft == 2;
    std::string numbered = "frame_" + std::to_string(i) + ".png";
    bool listed = std::find(options.shotFrames.begin(), options.shotFrames.end(), i) != options.shotFrames.end();
    double from = WallMilliseconds();
    run.Frame(i == options.frames - 1 ? "battle.png" : aimShot ? "aim.png" : listed ? numbered.c_str() : nullptr);
    frameWall.push_back(WallMilliseconds() - from);
    submit.push_back(renderer.LastFrameStats().submitMilliseconds);
    walk.push_back(renderer.LastFrameStats().sceneWalkMilliseconds);
    calls.push_back(static_cast<double>(renderer.LastFrameStats().drawCalls));
    allocations.push_back(static_cast<double>(run.lastAllocations));
    double emptyFrom = WallMilliseconds();
    run.EmptyFrame();
    emptyWall.push_back(WallMilliseconds() - emptyFrom);
  }
  std::printf(
      "{\"bench\":\"render_submit_ms\",\"median\":%.3f,\"mean\":%.3f,\"scene_walk_median\":%.3f,\"frames\":%d,"
      "\"level\":\"%s\",\"target\":%.1f,\"verdict\":\"%s\"}\n",
      Median(submit), Mean(submit), Median(walk), options.frames, level.scene.c_str(), kSubmitTargetMs,
      Verdict(Median(submit), kSubmitTargetMs));
  const double ratio = Median(emptyWall) > 0.0 ? Median(frameWall) / Median(emptyWall) : 0.0;
  std::printf(
      "{\"bench\":\"desktop_frame_vs_empty_window\",\"ratio\":%.2f,\"frame_ms_median\":%.3f,"
      "\"empty_ms_median\":%.3f,\"frames\":%d,\"target\":%.1f,\"verdict\":\"%s\"}\n",
      ratio, Median(frameWall), Median(emptyWall), options.frames, kEmptyWindowTargetRatio,
      Verdict(ratio, kEmptyWindowTargetRatio));
  std::printf("{\"bench\":\"render_frame_allocations\",\"median\":%.0f,\"mean\":%.2f,\"max\":%.0f}\n",
              Median(allocations), Mean(allocations), *std::max_element(allocations.begin(), allocations.end()));
  std::printf("{\"bench\":\"render_draw_calls\",\"median\":%.0f,\"mean\":%.1f,\"max\":%.0f}\n", Median(calls), Mean(calls),
              *std::max_element(calls.begin(), calls.end()));
  LevelController::Data.reset();
  engine::EngineRuntime::Reset();
  return 0;
}
