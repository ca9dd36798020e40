#pragma once
// A list of callables that authored content or code fills, invoked in order
// (a button's click reactions, a trigger's reactions). Unlike Event, it has no removal
// by key: content builds it once.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.clear(); }
  std::size_t Count() const { return callbacks_.size(); }
  bool Empty() const { return callbacks_.empty(); }

  // Invokes a copy of the list, so callbacks may add to it.
  void Invoke(Args... args) const {
    std::vector<Callback> snapshot = callbacks_;
    for (const auto& c : snapshot) {
      if (c) c(args...);
    }
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace engine
