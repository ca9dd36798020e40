#pragma once
// SequenceEntry: a timeline of member tweens and callbacks, itself a tween (delay, loops,
// easing of its own time, callbacks). Members are placed at start times; a member spans
// its own delay plus its loops (an infinite member counts one loop). Each step the
// sequence moves its time from the last position p0 to the new one p1 and visits, in
// timeline order (reverse order when moving backwards), every member whose span touches
// [p0, p1]: the member moves to its local time, starting on first reach (so a member reads
// its start value when the sequence gets to it, after the members before it have played).
// Callbacks run when the time passes their position, in either direction. A Restart loop
// rewinds every started member to its start, latest first.

#include <cstdint>
#include <vector>

#include "engine/core/Function.h"
#include "engine/tween/TweenEntry.h"

namespace engine {

class SequenceEntry final : public TweenEntry {
 public:
  // False (and nothing added) when `member` cannot join: null, itself, already started,
  // or already in a sequence.
  bool Place(float start, TweenEntry& member);
  void PlaceCallback(float start, Function<void()> callback);
  void Append(TweenEntry& member) {
    float at = duration_;
    if (Place(at, member)) lastAppendStart_ = at;
  }
  void Join(TweenEntry& member) { Place(lastAppendStart_, member); }
  void AppendInterval(float seconds);
  float End() const { return duration_; }

  float Duration() const override { return duration_; }
  void Render(float fraction) override;
  void OnLoopRestart() override;
  void OnKilled() override;

 private:
  struct Item {
    float start = 0.0f;
    float span = 0.0f;
    std::uint64_t member = 0;  // 0 for a callback
    Function<void()> callback;
  };

  void Visit(const Item& item, float from, float to);
  static void Drive(TweenEntry& member, float local);

  std::vector<Item> items_;
  float duration_ = 0.0f;
  float lastAppendStart_ = 0.0f;
  float lastPosition_ = -1.0f;  // below every start before the first render of a loop
};

}  // namespace engine
