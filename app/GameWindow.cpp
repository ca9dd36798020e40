#include "app/GameWindow.h"

#include <optional>

#ifndef __EMSCRIPTEN__
#include <iostream>

#include "app/AutoPlayer.h"
#include "app/BattleObserver.h"
#include "app/LayoutReport.h"
#include "app/PressOnce.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/PageFrameSignal.h"
#endif
#include "app/ShotMoment.h"
#include "engine/audio/AudioSession.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/window/RunWindowed.h"
#include "engine/platform/window/Window.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/scenes/LevelScene.h"

namespace salvo {

namespace {

// The helpers live on objects kept across loads, like the game's own persistent services.
// The page takes no command line, so the web build has none of them.
// Once the moment has come the auto-player keeps its hands off, so the picture shows what
// followed it (a lose screen's Retry is not pressed before the shot).
void HoldPlayerAfter([[maybe_unused]] const std::optional<ShotMoment>& moment) {
#ifndef __EMSCRIPTEN__
  if (!moment || !moment->EndFrame()) return;
  for (AutoPlayer* player : engine::FindComponents<AutoPlayer>()) player->SetEnabled(false);
#endif
}

void AddHelpers([[maybe_unused]] const WindowRun& run, [[maybe_unused]] const engine::Window& window,
                [[maybe_unused]] ShotMoment* moment) {
#ifndef __EMSCRIPTEN__
  if (moment) {
    engine::SceneObject* host = engine::SceneObject::Create("ShotMoment");
    host->AddComponent<BattleObserver>()->AddListener(moment);
    engine::SceneObject::KeepAcrossLoads(*host);
  }
  if (!run.press.empty()) {
    engine::SceneObject* host = engine::SceneObject::Create("PressOnce");
    host->AddComponent<PressOnce>()->button = run.press;
    engine::SceneObject::KeepAcrossLoads(*host);
  }
  if (run.autoplay) {
    engine::SceneObject* host = engine::SceneObject::Create("AutoPlayer");
    host->AddComponent<AutoPlayer>()->Configure(run.strategy, run.seed);
    engine::SceneObject::KeepAcrossLoads(*host);
  }
  if (run.printLayout) {
    engine::SceneObject* host = engine::SceneObject::Create("LayoutReport");
    host->AddComponent<LayoutReport>()->Configure(
        std::cerr, [&window](engine::Vector2 screen) { return window.ToWindowCoordinates(screen); });
    engine::SceneObject::KeepAcrossLoads(*host);
  }
#endif
}

bool IsLastFrame(const WindowRun& run, int frame, const engine::Window& window, const std::optional<ShotMoment>& moment) {
  const bool momentPassed = moment && moment->EndFrame() && engine::Time::FrameCount() >= *moment->EndFrame();
  return (run.frames > 0 && frame >= run.frames) || momentPassed || window.ShouldClose() ||
         engine::Application::IsQuitRequested();
}

}  // namespace

WindowResult RunGameWindow(const WindowRun& run) {
  engine::Window window;
  engine::WindowSettings settings;
  settings.title = "Salvo";
  settings.width = run.width;
  settings.height = run.height;
  settings.vsync = run.frames == 0;
  if (!window.Open(settings)) return WindowResult::NoWindow;
  engine::AudioSession audio(!run.autoplay);
  engine::GlRenderer renderer;
  if (!renderer.Initialize(engine::GlRendererSettings{}, engine::MaterialColors::FromContent())) return WindowResult::NoWindow;
  renderer.Attach();
  LevelScene::RegisterScenes();
  // The moment outlives the observer that tells it (the observer goes with the objects).
#ifdef __EMSCRIPTEN__
  // The page takes no command line: no moment ends its run and no screenshot is written, so
  // neither ships in it.
  std::optional<ShotMoment> moment;
#else
  std::optional<ShotMoment> moment = run.screenshotAt.empty() ? std::nullopt : ShotMoment::Parse(run.screenshotAt);
#endif
  AddHelpers(run, window, moment ? &*moment : nullptr);
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  int frame = 0;
  WindowResult result = WindowResult::Closed;
  engine::RunWindowed(
      window,
      [&] {
        // The sound comes up over the frames after the first, which is drawn without it.
        if (++frame > 1) audio.Step();
#ifdef __EMSCRIPTEN__
        SignalFrameToPage(renderer.LastFrameStats().drawCalls);
#endif
        if (moment) moment->Poll();
        HoldPlayerAfter(moment);
        if (!IsLastFrame(run, frame, window, moment)) return;
#ifndef __EMSCRIPTEN__
        if (!run.screenshot.empty() &&
            !engine::GlRenderer::SaveScreenshot(run.screenshot, window.FramebufferWidth(), window.FramebufferHeight())) {
          result = WindowResult::ScreenshotFailed;
        }
#endif
        engine::Application::Quit();
      },
      engine::WindowClock{run.frames > 0});
  renderer.Detach();
  return result;
}

}  // namespace salvo
