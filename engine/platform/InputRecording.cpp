/*
 * Copies the screen's size and density out of the global Screen and back into it.
 */
#include "engine/platform/InputRecording.h"

#include "engine/ui/Screen.h"

namespace engine {

ScreenShape ScreenShape::Current() { return {Screen::Width(), Screen::Height(), Screen::Dpi()}; }

void ScreenShape::Apply() const {
  Screen::SetDpi(dpi);
  Screen::SetResolution(width, height);
}

}  // namespace engine
