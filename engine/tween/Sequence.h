#pragma once
// Sequence: a handle to a timeline of tweens and callbacks that plays as one tween (all of
// Tween's options and controls apply to the whole). Build it in the frame it is made:
//   Sequence s = Sequence::Create();
//   s.Append(Tween::LocalScale(hand, 1.2f, 0.3f));   // after everything so far
//   s.Join(Tween::Value(0.0f, 1.0f, 0.3f, setAlpha)); // with the last appended one
//   s.AppendInterval(0.5f).AppendCallback([] { ... });
//   s.Insert(0.1f, tween);                             // at an absolute time
// A member must be fresh (made this frame, not started, in no other sequence); its own
// options (ease, delay, loops, callbacks) should be set before it is added, since its span
// on the timeline is fixed then. Members cannot be paused on their own; killing a member
// takes it out of the timeline. Killing the sequence kills its members; a member's target
// being destroyed kills that member only. Sequences nest. A sequence's own time runs
// linearly (the default ease does not apply to it) unless SetEase is called on it.
// Left out: Prepend, a member's position changed after placement, sequence speed.

#include "engine/core/Function.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  static Sequence Create();

  Sequence& Append(Tween member);
  Sequence& Join(Tween member);
  Sequence& Insert(float atSeconds, Tween member);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Function<void()> callback);
  Sequence& InsertCallback(float atSeconds, Function<void()> callback);

 private:
  explicit Sequence(std::uint64_t id) : Tween(id) {}
};

}  // namespace engine
