#pragma once
// RefRange<T>: the live objects of a std::vector<Ref<T>>, as T*, in order, without copying
// the vector. Handles that read null are skipped.
//
// The range reads the vector by index at each step, so a loop body may append to it or
// erase from its end; the range must not outlive the vector. Where a caller keeps the
// result or the body reorders the vector, copy the pointers out first.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class RefRange {
 public:
  explicit RefRange(const std::vector<Ref<T>>& refs) : refs_(&refs) {}

  struct End {};
  class Iterator {
   public:
    Iterator(const std::vector<Ref<T>>* refs, std::size_t index) : refs_(refs), index_(index) { SkipDead(); }
    T* operator*() const { return (*refs_)[index_].Get(); }
    Iterator& operator++() {
      ++index_;
      SkipDead();
      return *this;
    }
    bool operator==(End) const { return index_ >= refs_->size(); }
    bool operator!=(End e) const { return !(*this == e); }

   private:
    void SkipDead() {
      while (index_ < refs_->size() && !(*refs_)[index_]) ++index_;
    }
    const std::vector<Ref<T>>* refs_;
    std::size_t index_;
  };

  Iterator begin() const { return Iterator(refs_, 0); }
  End end() const { return {}; }
  bool empty() const { return begin() == end(); }

 private:
  const std::vector<Ref<T>>* refs_;
};

}  // namespace engine
