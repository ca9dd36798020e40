// Timeline placement and playback of sequences (SequenceEntry.h).
#include "engine/tween/SequenceEntry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Placement fills items_ and stretches duration_; Render turns the eased fraction into a time on
// that timeline and visits the items from lastPosition_ to there. Visit runs crossed callbacks and
// lets Drive move a member to its local time. Members are held by id and looked up on each visit,
// so one that has ended is passed over. A callback may kill the sequence midway, so the loops test
// killed at every item.
bool SequenceEntry::Place(float start, TweenEntry& member) {
  if (&member == this || member.started || member.parent != 0 || member.killed) {
    Log::Warning("Tween: this tween cannot join a sequence (it runs already or belongs to one)");
    return false;
  }
  if (member.InfiniteLoops()) Log::Warning("Tween: an infinite tween inside a sequence plays one loop");
  start = std::max(start, 0.0f);
  member.parent = id;
  Item item;
  item.start = start;
  item.span = member.FullDuration();
  item.member = member.id;
  items_.push_back(std::move(item));
  duration_ = std::max(duration_, start + items_.back().span);
  return true;
}

void SequenceEntry::PlaceCallback(float start, Function<void()> callback) {
  Item item;
  item.start = std::max(start, 0.0f);
  item.callback = std::move(callback);
  items_.push_back(std::move(item));
  duration_ = std::max(duration_, items_.back().start);
}

void SequenceEntry::AppendInterval(float seconds) {
  // A Join after an interval starts where the interval starts: Append 0.3 s, interval 0.5 s, then
  // Join lands at 0.3.
  lastAppendStart_ = duration_;
  duration_ += std::max(seconds, 0.0f);
}

void SequenceEntry::Drive(TweenEntry& member, float local) {
  bool finished;
  if (local < member.delay) {
    // An unstarted member must stay so during its delay, or it would read its start value too
    // early.
    if (!member.started) return;
    member.MoveTo(0.0);
    finished = false;
  } else {
    double t = local - member.delay;
    // An infinite member plays its one loop and stops at its end.
    if (member.InfiniteLoops() && t >= member.Duration()) {
      member.RenderLoopEnd();
      finished = true;
    } else {
      finished = member.MoveTo(t);
    }
  }
  if (member.killed) return;
  if (!finished) {
    // Cleared so that a member played again reports its completion again.
    member.completed = false;
  } else if (!member.completed) {
    member.ReportCompletion();
  }
}

void SequenceEntry::Visit(const Item& item, float from, float to) {
  float lo = std::min(from, to);
  float hi = std::max(from, to);
  if (!item.member) {
    // One end of the step is left out so that a callback at 1.0 runs for the step 0.8 to 1.0 but
    // not again for 1.0 to 1.2.
    bool crossed = from < to ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
    if (crossed && item.callback) item.callback();
    return;
  }
  TweenEntry* member = TweenManager::Find(item.member);
  if (!member) return;
  if (TweenManager::TargetGone(*member)) {
    TweenManager::Kill(*member);
    return;
  }
  if (hi < item.start || lo > item.start + item.span) return;
  // Clamping brings a member passed in mid-step to its exact end: start 0.2, span 0.3, time 0.9
  // gives 0.3.
  Drive(*member, std::clamp(to - item.start, 0.0f, item.span));
}

void SequenceEntry::Render(float fraction) {
  float to = duration_ > 0.0f ? easing.Evaluate(fraction) * duration_ : 0.0f;
  float from = lastPosition_;
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size() && !killed; ++i) Visit(items_[i], from, to);
  } else {
    for (std::size_t i = items_.size(); i > 0 && !killed; --i) Visit(items_[i - 1], from, to);
  }
  lastPosition_ = to;
}

void SequenceEntry::OnLoopRestart() {
  // When two members move the same value, the earlier one must write its start last, or the later
  // one's start would remain.
  for (std::size_t i = items_.size(); i > 0 && !killed; --i) {
    TweenEntry* member = TweenManager::Find(items_[i - 1].member);
    if (!member || !member->started) continue;
    member->MoveTo(0.0);
    member->completed = false;
  }
  lastPosition_ = -1.0f;
}

void SequenceEntry::OnKilled() {
  for (const Item& item : items_) {
    if (TweenEntry* member = TweenManager::Find(item.member)) TweenManager::Kill(*member);
  }
}

}  // namespace engine
