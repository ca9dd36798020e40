/*
 * Accumulates wall time as frames in due_ and carries the remainder over to the next turn.
 */
#include "engine/platform/window/FramePacer.h"

#include <cmath>

namespace engine {

int FramePacer::Due(double elapsedSeconds) {
  due_ += started_ ? elapsedSeconds / frameSeconds_ : 1.0;
  started_ = true;
  // With 0.8 frames due, floor(1.05) steps one and leaves due_ at -0.2, which the next turn makes
  // up.
  int frames = static_cast<int>(std::floor(due_ + 0.25));
  if (frames > kMostFramesPerTurn) {
    frames = kMostFramesPerTurn;
    due_ = frames;
  }
  if (frames < 0) frames = 0;
  due_ -= frames;
  return frames;
}

}  // namespace engine
