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

  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  // Moves the callbacks; neither list may be running an invocation.
  CallbackList(CallbackList&& other) noexcept
      : callbacks_(std::move(other.callbacks_)), added_(std::move(other.added_)), clearing_(other.clearing_) {}
  CallbackList& operator=(CallbackList&& other) noexcept {
    callbacks_ = std::move(other.callbacks_);
    added_ = std::move(other.added_);
    clearing_ = other.clearing_;
    return *this;
  }
  // A list destroyed by one of its own callbacks hands its callbacks to the running
  // invocation, which frees them once the last callback has returned.
  ~CallbackList() {
    if (frame_ == nullptr) return;
    frame_->destroyed = true;
    frame_->kept.push_back(std::move(callbacks_));
  }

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
  // the waiting changes when the outermost one ends. An invocation nested after a Clear()
  // calls nothing. A callback that throws, or destroys the list, ends the invocation with
  // the list (if it still exists) ready for the next one.
  void Invoke(Args... args) const {
    Frame frame(*this);
    const std::size_t count = clearing_ ? 0 : callbacks_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (callbacks_[i]) callbacks_[i](args...);
      if (frame.destroyed) return;
    }
  }

 private:
  // One running invocation: where the destructor leaves word and the callbacks it must not
  // free yet (their storage holds the callables still running up the stack).
  struct Frame {
    explicit Frame(const CallbackList& list) : list(list), outer(list.frame_) {
      list.frame_ = this;
      ++list.invoking_;
    }
    ~Frame() {
      if (destroyed) {
        if (outer != nullptr) {
          outer->destroyed = true;
          for (auto& k : kept) outer->kept.push_back(std::move(k));
        }
        return;
      }
      list.frame_ = outer;
      if (--list.invoking_ == 0) list.Settle();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    const CallbackList& list;
    Frame* outer;
    bool destroyed = false;
    std::vector<std::vector<Callback>> kept;
  };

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
  mutable Frame* frame_ = nullptr;  // the innermost running invocation
};

}  // namespace engine
