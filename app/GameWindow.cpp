#include "app/GameWindow.h"

#include "engine/audio/AudioSession.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/platform/window/RunWindowed.h"
#include "engine/platform/window/Window.h"
#include "engine/render/MaterialColors.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/scenes/LevelScene.h"

namespace salvo {

bool RunGameWindow(const WindowRun& run) {
  engine::Window window;
  engine::WindowSettings settings;
  settings.title = "Salvo";
  if (!window.Open(settings)) return false;
  engine::AudioSession audio;
  engine::GlRenderer renderer;
  if (!renderer.Initialize(engine::GlRendererSettings{}, engine::MaterialColors::FromContent())) return false;
  renderer.Attach();
  LevelScene::RegisterScenes();
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  int frame = 0;
  engine::RunWindowed(window, [&] {
    ++frame;
    if (run.frames <= 0 || frame < run.frames) return;
    if (!run.screenshot.empty()) {
      engine::GlRenderer::SaveScreenshot(run.screenshot, window.FramebufferWidth(), window.FramebufferHeight());
    }
    engine::Application::Quit();
  });
  renderer.Detach();
  return true;
}

}  // namespace salvo
