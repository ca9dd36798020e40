#pragma once
// RunWindowed: the windowed main loop. Picks the frame loop's clock, then each frame polls
// the window's events, runs FrameLoop::Step() (whose render hook draws), calls `afterFrame`
// (with the back buffer still readable) and swaps. Stops when the window is asked to close
// or Application::Quit() was called. A close request quits the application too, so every
// Application::Quitting() handler (the preference manager's save and flush) has run, with
// the scenes still alive, before this returns; then the window closes.
//
// The frame that ends the loop is the one whose `afterFrame` sees ShouldClose() or
// Application::IsQuitRequested(): a close request arrives while the frame's events are
// polled, a quit while it steps, and no further frame is drawn after either.
//
// In the browser the loop is the page's animation frame (emscripten_set_main_loop) and this
// call does not return; the window closes when the page goes.

#include "engine/core/Function.h"
#include "engine/platform/window/Window.h"

namespace engine {

// Real: game time follows the wall clock (play). Simulated: every frame advances game time
// by `frameSeconds`, however long it took to draw, so a run of N frames is the same on any
// machine (scripted runs and screenshots).
struct WindowClock {
  bool simulated = false;
  double frameSeconds = 1.0 / 60.0;
  // Simulated only: the frames keep to the wall clock, each still `frameSeconds` of game
  // time. A turn of the loop steps the frames that have come due since the last (FramePacer:
  // none on a display faster than the frame rate, several on a slower one, of which only the
  // last is drawn) and swaps only after a frame; so a recorded session plays at its own speed
  // on any display and still replays frame for frame.
  bool paced = false;
};

void RunWindowed(Window& window, Function<void()> afterFrame = {}, WindowClock clock = {});

}  // namespace engine
