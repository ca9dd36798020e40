/*
 * Measures the time between successive calls; the first returns 0 because there is no earlier
 * reading.
 */
#include "engine/core/Clock.h"

namespace engine {

double RealClock::NextFrameSeconds() {
  auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return 0.0;
  }
  double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace engine
