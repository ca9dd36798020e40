/*
 * Runs the game in one window from opening to close. The window, sound and renderer come first,
 * then the scenes and helper objects, and RunWindowed takes over once the boot scene is asked for.
 * Its callback counts frames, steps the sound and decides when to save the screenshot and quit.
 */
#include "app/GameWindow.h"

#ifndef __EMSCRIPTEN__
#include <iostream>

#include "app/AutoPlayer.h"
#include "app/LayoutReport.h"
#endif
#include "engine/audio/AudioSession.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/window/RunWindowed.h"
#include "engine/platform/window/Window.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/scenes/LevelScene.h"

namespace salvo {

namespace {

// The helpers live on objects kept across loads, like the game's own persistent services.
// The page takes no command line, so the web build has none of them.
void AddHelpers([[maybe_unused]] const WindowRun& run, [[maybe_unused]] const engine::Window& window) {
#ifndef __EMSCRIPTEN__
  if (run.autoplay) {
    engine::SceneObject* host = engine::SceneObject::Create("AutoPlayer");
    host->AddComponent<AutoPlayer>()->Configure(run.strategy, run.seed);
    engine::SceneObject::KeepAcrossLoads(*host);
  }
  if (run.printLayout) {
    engine::SceneObject* host = engine::SceneObject::Create("LayoutReport");
    // The lambda refers to the window, a local of RunGameWindow, so the report must not convert
    // points after that function has returned.
    host->AddComponent<LayoutReport>()->Configure(
        std::cerr, [&window](engine::Vector2 screen) { return window.ToWindowCoordinates(screen); });
    engine::SceneObject::KeepAcrossLoads(*host);
  }
#endif
}

bool IsLastFrame(const WindowRun& run, int frame, const engine::Window& window) {
  return (run.frames > 0 && frame >= run.frames) || window.ShouldClose() || engine::Application::IsQuitRequested();
}

}  // namespace

WindowResult RunGameWindow(const WindowRun& run) {
  engine::Window window;
  engine::WindowSettings settings;
  settings.title = "Salvo";
  settings.width = run.width;
  settings.height = run.height;
  // A run with a frame count does not wait for the display; only an open-ended one does.
  settings.vsync = run.frames == 0;
  if (!window.Open(settings)) return WindowResult::NoWindow;
  engine::AudioSession audio(!run.autoplay);
  engine::GlRenderer renderer;
  // The renderer needs the GL context, so the window is opened before it.
  if (!renderer.Initialize(engine::GlRendererSettings{}, engine::MaterialColors::FromContent())) return WindowResult::NoWindow;
  renderer.Attach();
  LevelScene::RegisterScenes();
  AddHelpers(run, window);
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  int frame = 0;
  WindowResult result = WindowResult::Closed;
  engine::RunWindowed(
      window,
      [&] {
        // The sound comes up over the frames after the first, which is drawn without it.
        if (++frame > 1) audio.Step();
        // Frames count from 1: with frames = 3 the first two calls return here and the third goes
        // on to quit.
        if (!IsLastFrame(run, frame, window)) return;
        // The image is taken before quitting, in framebuffer pixels, which can differ from window
        // units. A failed save changes only the result; the game still quits.
        if (!run.screenshot.empty() &&
            !engine::GlRenderer::SaveScreenshot(run.screenshot, window.FramebufferWidth(), window.FramebufferHeight())) {
          result = WindowResult::ScreenshotFailed;
        }
        engine::Application::Quit();
      },
      engine::WindowClock{run.frames > 0});
  // Detached while renderer and window still exist; locals are then destroyed in reverse order,
  // the window last.
  renderer.Detach();
  return result;
}

}  // namespace salvo
