/*
 * Keeps one counter for the whole process, raised before the platform branch, so a caller that
 * needs an exact count resets it first.
 */
#include "engine/audio/Vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
int requests = 0;
}  // namespace

void Vibration::Vibrate(int milliseconds) {
  ++requests;
#ifdef __EMSCRIPTEN__
  EM_ASM(
      {
        if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate($0);
      },
      milliseconds);
#else
  (void)milliseconds;
#endif
}

int Vibration::RequestCount() { return requests; }
void Vibration::ResetRequestCount() { requests = 0; }

}  // namespace engine
