/*
 * Drives the game frame by frame through RunOneFrame, called from a plain loop natively and from
 * the page's animation frame in the browser. The window and the hook sit in static state because
 * the browser's callback takes no arguments.
 */
#include "engine/platform/window/RunWindowed.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

struct LoopState {
  Window* window = nullptr;
  Function<void()> afterFrame;
};

LoopState& State() {
  static LoopState state;
  return state;
}

// One frame; false once the loop is over.
bool RunOneFrame() {
  LoopState& s = State();
  if (!s.window || s.window->ShouldClose() || Application::IsQuitRequested()) return false;
  s.window->PollEvents();
  FrameLoop::Step();
  if (s.afterFrame) s.afterFrame();
  s.window->SwapBuffers();
  return true;
}

#ifdef __EMSCRIPTEN__
void BrowserFrame() {
  if (RunOneFrame()) return;
  Application::Quit();
  emscripten_cancel_main_loop();
}
#endif

}  // namespace

void RunWindowed(Window& window, Function<void()> afterFrame, WindowClock clock) {
  State().window = &window;
  State().afterFrame = std::move(afterFrame);
  if (clock.simulated) {
    FrameLoop::UseSimulatedClock(clock.frameSeconds);
  } else {
    FrameLoop::UseRealClock();
  }
#ifdef __EMSCRIPTEN__
  // The final 1 makes emscripten unwind out of this call, so nothing after it runs.
  emscripten_set_main_loop(&BrowserFrame, 0, 1);
#else
  while (RunOneFrame()) {
  }
  Application::Quit();
  window.Close();
  // Drops the pointer to the caller's window and whatever the hook captured.
  State() = LoopState{};
#endif
}

}  // namespace engine
