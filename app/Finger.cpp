/*
 * Turns taps and drags into a queue of pointer steps and reports them one per Step call, under one
 * pointer id. A gesture added while others wait plays after them.
 */
#include "app/Finger.h"

#include "engine/platform/Input.h"

namespace salvo {

void Finger::Tap(engine::Vector2 point) {
  steps.push_back({Kind::Down, point});
  steps.push_back({Kind::Up, point});
}

void Finger::Drag(engine::Vector2 from, engine::Vector2 to, int moves) {
  steps.push_back({Kind::Down, from});
  for (int i = 1; i <= moves; ++i) {
    // With 4 moves this gives 0.25, 0.5, 0.75 and 1, so the finger reaches `to` before the
    // release.
    float along = static_cast<float>(i) / static_cast<float>(moves);
    steps.push_back({Kind::Move, from + (to - from) * along});
  }
  steps.push_back({Kind::Up, to});
}

void Finger::Step() {
  if (steps.empty()) return;
  PointerStep step = steps.front();
  steps.pop_front();
  switch (step.kind) {
    case Kind::Down: engine::Input::PointerDown(kFingerId, step.point); break;
    case Kind::Move: engine::Input::PointerMove(kFingerId, step.point); break;
    case Kind::Up: engine::Input::PointerUp(kFingerId, step.point); break;
  }
}

}  // namespace salvo
