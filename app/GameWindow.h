#pragma once
// The game in a window (desktop) or a canvas (web): opens it, attaches the renderer with the
// content's material colours, loads the first scene and runs the frame loop on the real clock
// until the window closes. With `frames` > 0 it stops after that many frames, writing the
// last one to `screenshot` when given (smoke checks under a virtual display).

#include <string>

namespace salvo {

struct WindowRun {
  int frames = 0;
  std::string screenshot;
};

// False when no window can be opened (no display); the program then says so and ends.
bool RunGameWindow(const WindowRun& run);

}  // namespace salvo
