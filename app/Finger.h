#pragma once
// Finger: the auto-player's one finger on the screen. It reports pointer presses, moves and
// releases to the platform input (engine::Input), one step per call of Step(), which the
// player makes once per frame; the input phase of the next frame applies it, so every step
// is a frame of its own, as a real finger's would be. Points are screen pixels, origin at
// the bottom left.
//
// A tap is a press and, one frame later, a release at the same point. A drag presses at its
// first point, moves through the points between, one per frame, and releases at the last.

#include <deque>
#include <vector>

#include "engine/core/Vector2.h"

namespace salvo {

class Finger {
 public:
  static constexpr int kFingerId = 0;

  void Tap(engine::Vector2 point);
  // `moves` frames of moves along the straight line from `from` to `to`, then the release.
  void Drag(engine::Vector2 from, engine::Vector2 to, int moves);
  // Reports the next step, if any.
  void Step();
  // No step waits (the last one may still be applied by the next frame).
  bool IsIdle() const { return steps.empty(); }

 private:
  enum class Kind { Down, Move, Up };
  struct PointerStep {
    Kind kind;
    engine::Vector2 point;
  };

  std::deque<PointerStep> steps;
};

}  // namespace salvo
