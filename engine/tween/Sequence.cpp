// The Sequence handle: builds the timeline of its SequenceEntry.
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/tween/SequenceEntry.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Builder calls look up the sequence's entry, and the member's where there is one, by id and pass
// the work to SequenceEntry, which holds the timeline. A handle whose tween has ended, or is no
// sequence, finds nothing, and the timeline stays as it was. Each builder returns the same handle,
// so calls can be chained.
SequenceEntry* AsSequence(TweenEntry* entry) { return dynamic_cast<SequenceEntry*>(entry); }

}  // namespace

Sequence Sequence::Create() {
  auto entry = std::make_unique<SequenceEntry>();
  entry->easing = Easing();
  return Sequence(TweenManager::Add(std::move(entry)));
}

Sequence& Sequence::Append(Tween member) {
  SequenceEntry* s = AsSequence(Entry());
  TweenEntry* m = TweenManager::Find(member.Id());
  if (s && m) s->Append(*m);
  return *this;
}

Sequence& Sequence::Join(Tween member) {
  SequenceEntry* s = AsSequence(Entry());
  TweenEntry* m = TweenManager::Find(member.Id());
  if (s && m) s->Join(*m);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween member) {
  SequenceEntry* s = AsSequence(Entry());
  TweenEntry* m = TweenManager::Find(member.Id());
  if (s && m) s->Place(atSeconds, *m);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceEntry* s = AsSequence(Entry())) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Function<void()> callback) {
  // End() is read now, so later additions do not move the callback: after a 0.3 s Append and a 0.5
  // s interval it stays at 0.8.
  if (SequenceEntry* s = AsSequence(Entry())) s->PlaceCallback(s->End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Function<void()> callback) {
  if (SequenceEntry* s = AsSequence(Entry())) s->PlaceCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
