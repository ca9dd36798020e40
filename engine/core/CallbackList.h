#pragma once
// A list of callables that authored content or code fills, invoked in order
// (a button's click reactions, a trigger's reactions). Unlike Event, it has no removal
// by key: content builds it once.

#include <utility>
#include <vector>

#include "engine/core/Function.h"

namespace engine {

template <class... Args>
class CallbackList {
 public:
  using Callback = Function<void(Args...)>;

  // A callback added while the list is invoked is first called by the next invocation.
  void Add(Callback callback) { (invoking_ > 0 ? added_ : callbacks_).push_back(std::move(callback)); }
  void Clear() {
    added_.clear();
    if (invoking_ > 0) {
      clearing_ = true;
    } else {
      callbacks_.clear();
    }
  }
  std::size_t Count() const { return (clearing_ ? 0 : callbacks_.size()) + added_.size(); }
  bool Empty() const { return Count() == 0; }

  // Calls the callbacks present when it starts, in order, without copying them: the list
  // does not change under a running invocation (additions wait, a clear waits) and takes
  // the waiting changes when the outermost one ends.
  void Invoke(Args... args) const {
    ++invoking_;
    const std::size_t count = callbacks_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (callbacks_[i]) callbacks_[i](args...);
    }
    if (--invoking_ == 0) Settle();
  }

 private:
  void Settle() const {
    if (clearing_) callbacks_.clear();
    clearing_ = false;
    for (Callback& c : added_) callbacks_.push_back(std::move(c));
    added_.clear();
  }

  // Mutable: invoking is const for its callers, and applies the changes made meanwhile.
  mutable std::vector<Callback> callbacks_;
  mutable std::vector<Callback> added_;
  mutable int invoking_ = 0;
  mutable bool clearing_ = false;
};

}  // namespace engine
