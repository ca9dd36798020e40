#pragma once
// RunWindowed: the windowed main loop. Switches the frame loop to the real clock, then each
// frame polls the window's events, runs FrameLoop::Step() (whose render hook draws), calls
// `afterFrame` (with the back buffer still readable) and swaps. Stops when the window is
// asked to close or Application::Quit() was called, then closes the window. In the browser
// the loop is the page's animation frame (emscripten_set_main_loop) and this call does not
// return; the window closes when the page goes.

#include <functional>

#include "engine/platform/window/Window.h"

namespace engine {

void RunWindowed(Window& window, std::function<void()> afterFrame = {});

}  // namespace engine
