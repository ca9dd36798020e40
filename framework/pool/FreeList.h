#pragma once
// FreeList: the free copies of one pool id, oldest first. A ring buffer: taking from the
// front and appending at the back make no heap allocation while the count stays within the
// reserved capacity (the pool reserves every entry's limit up front).

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace Core::Pool {

class PoolObject;

class FreeList {
 public:
  void Reserve(std::size_t capacity);
  void PushBack(PoolObject* object);
  // Null when empty.
  PoolObject* PopFront();
  // Drops copies at the front that have been destroyed (or marked for it) while they waited.
  void DropDeadAtFront();

  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  std::size_t Capacity() const { return slots_.size(); }
  // The i-th free copy, oldest first; null past the end or for a destroyed copy.
  PoolObject* At(std::size_t i) const;

 private:
  void Grow();

  std::vector<engine::Ref<PoolObject>> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace Core::Pool
