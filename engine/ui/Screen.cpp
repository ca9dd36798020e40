/*
 * Holds the surface size and density in one shared ScreenState that the getters and setters reach
 * through State().
 */
#include "engine/ui/Screen.h"

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
};

ScreenState& State() {
  static ScreenState state;
  // The static initialiser runs once, so repeated State() calls do not add the reset hook again.
  static const bool hooked = [] {
    EngineRuntime::ResetHooks().Add([] { Screen::ResetToDefaults(); });
    return true;
  }();
  (void)hooked;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

float Screen::Aspect() {
  const ScreenState& s = State();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

void Screen::SetResolution(int width, int height) {
  // Each side is clamped on its own: -5 by 600 becomes 0 by 600, with aspect 0.
  State().width = width < 0 ? 0 : width;
  State().height = height < 0 ? 0 : height;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0.0f ? dpi : kDefaultDpi; }

void Screen::ResetToDefaults() { State() = ScreenState{}; }

}  // namespace engine
