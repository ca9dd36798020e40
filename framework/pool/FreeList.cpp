/*
 * Keeps waiting copies in a ring that starts at head_ and wraps past the vector's end, so both
 * ends move without shifting entries.
 */
#include "framework/pool/FreeList.h"

#include "framework/pool/PoolObject.h"

namespace Core::Pool {

void FreeList::Reserve(std::size_t capacity) {
  while (slots_.size() < capacity) Grow();
}

void FreeList::Grow() {
  std::vector<engine::Ref<PoolObject>> bigger(slots_.empty() ? 4 : slots_.size() * 2);
  // Unwraps the ring: with four full slots and head_ 3, slots 3, 0, 1, 2 land in 0 to 3, so head_
  // restarts at 0.
  for (std::size_t i = 0; i < count_; ++i) bigger[i] = slots_[(head_ + i) % slots_.size()];
  slots_ = std::move(bigger);
  head_ = 0;
}

void FreeList::PushBack(PoolObject* object) {
  if (count_ == slots_.size()) Grow();
  slots_[(head_ + count_) % slots_.size()] = object;
  ++count_;
}

PoolObject* FreeList::PopFront() {
  if (count_ == 0) return nullptr;
  engine::Ref<PoolObject>& slot = slots_[head_];
  PoolObject* object = slot.Get();
  slot.Reset();
  head_ = (head_ + 1) % slots_.size();
  --count_;
  return object;
}

void FreeList::DropDeadAtFront() {
  while (count_ > 0) {
    PoolObject* front = slots_[head_].Get();
    // Stops at the first usable copy; dead ones behind it stay counted.
    if (front && !front->IsDestroyPending() && !front->GetSceneObject().IsDestroyPending()) return;
    PopFront();
  }
}

PoolObject* FreeList::At(std::size_t i) const {
  return i < count_ ? slots_[(head_ + i) % slots_.size()].Get() : nullptr;
}

}  // namespace Core::Pool
