#include "engine/platform/window/RunWindowed.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

// Frames due by the wall clock, for a paced simulated clock. A quarter of a frame's
// lateness or earliness is forgiven, so a display at the frame rate, whose turns jitter by
// a little, steps exactly one frame a turn.
class FramePacer {
 public:
  explicit FramePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}
  int Due() {
    const double elapsed = clock_.NextFrameSeconds();
    due_ += started_ ? elapsed / frameSeconds_ : 1.0;
    started_ = true;
    int frames = static_cast<int>(std::floor(due_ + 0.25));
    if (frames > kMostFramesPerTurn) {
      frames = kMostFramesPerTurn;
      due_ = frames;  // the rest is dropped: a slow machine plays slower, never in bursts
    }
    due_ -= frames;
    return frames;
  }
  double FrameSeconds() const { return frameSeconds_; }

 private:
  RealClock clock_;
  double frameSeconds_;
  double due_ = 0.0;
  bool started_ = false;
};

struct LoopState {
  Window* window = nullptr;
  Function<void()> afterFrame;
  bool paced = false;
  FramePacer pacer{1.0 / 60.0};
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
  const int frames = s.paced ? s.pacer.Due() : 1;
  for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
    FrameLoop::Step();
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
  if (clock.simulated) {
    FrameLoop::UseSimulatedClock(clock.frameSeconds);
  } else {
    FrameLoop::UseRealClock();
  }
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop(&BrowserFrame, 0, 1);
#else
  while (RunOneFrame()) {
  }
  Application::Quit();
  window.Close();
  State() = LoopState{};
#endif
}

}  // namespace engine
