/*
 * Runs the loop from one static LoopState, which RunWindowed fills before the first turn so that
 * the browser's plain function callback can reach it. RunOneFrame is one turn on both platforms:
 * it polls, works out how many frames are due, steps them and swaps. When it returns false, its
 * caller quits the application.
 */
#include "engine/platform/window/RunWindowed.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <chrono>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/platform/window/FramePacer.h"

namespace engine {

namespace {

struct LoopState {
  Window* window = nullptr;
  Function<void()> afterFrame;
  bool paced = false;
  FramePacer pacer;
  RealClock wall;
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
  const int frames = s.paced ? s.pacer.Due(s.wall.NextFrameSeconds()) : 1;
  // Quit is checked between the frames of a turn too, so a quit in the first of three due frames
  // skips the other two.
  for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
    if (i + 1 < frames) {
      FrameLoop::StepUndrawn();
    } else {
      FrameLoop::Step();
    }
    if (s.afterFrame) s.afterFrame();
  }
  if (frames > 0) {
    s.window->SwapBuffers();
  } else {
#ifndef __EMSCRIPTEN__
    // Nothing due yet: the desktop loop waits a little instead of spinning (the page's loop
    // is the browser's animation frame).
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
  }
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
  State().paced = clock.simulated && clock.paced;
  State().pacer = FramePacer(clock.frameSeconds);
  State().wall = RealClock{};
  if (clock.simulated) {
    FrameLoop::UseSimulatedClock(clock.frameSeconds);
  } else {
    FrameLoop::UseRealClock();
  }
#ifdef __EMSCRIPTEN__
  // A rate of 0 selects the browser's animation frame. The final 1 means control does not come
  // back here, so BrowserFrame does the quitting.
  emscripten_set_main_loop(&BrowserFrame, 0, 1);
#else
  while (RunOneFrame()) {
  }
  Application::Quit();
  window.Close();
  // Drops the window pointer and the callback with whatever it captured, which the static would
  // otherwise hold past this call.
  State() = LoopState{};
#endif
}

}  // namespace engine
