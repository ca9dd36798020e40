#pragma once
// TestState: the game's state as a browser test reads it (salvo_test_state(), whose fields
// WebTestHooks.h lists), built from the scene as it stands. Rectangles and points are CSS
// pixels of a canvas of the given CSS size drawn at the Screen's pixels, origin at its
// top-left. One ScreenPointTable refresh serves the whole state: no walk of the interface
// per cell, ship or button. Compiled in every build, so that a native benchmark and test
// build the same text the page hands out.

#include "engine/assets/JsonValue.h"

namespace salvo {

// The canvas's size in CSS pixels; a side at or below 0 reads as the Screen's pixels.
struct CanvasCss {
  double width = 0;
  double height = 0;
};

engine::JsonValue TestState(CanvasCss canvas);

}  // namespace salvo
