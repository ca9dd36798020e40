#pragma once
// Event<Args...>: a multicast callback list.
//
// Handlers are added as (instance, member function) pairs or as plain callables that
// return a token; either form is removed by the same key. Adding the same pair twice
// calls it twice; removing a pair removes its most recent addition.
//
// Invoke walks a snapshot: handlers added during an invocation are first called by the
// next one, handlers removed during it are still called by it. A handler whose instance
// is an engine object that has been deleted is skipped. Invoking performs no heap
// allocation; the list is copied only when it changes while an invocation walks it.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Copying an event would share nobody's subscriptions in a meaningful way.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) {
    EventToken token = NextToken();
    Mutable().push_back(Slot{token, nullptr, {}, {}, std::move(handler)});
    return token;
  }

  template <class C, class R>
  void Add(C* instance, R (C::*method)(Args...)) {
    AddMember(instance, method, [instance, method](Args... args) { (instance->*method)(args...); });
  }
  template <class C, class R>
  void Add(const C* instance, R (C::*method)(Args...) const) {
    AddMember(instance, method, [instance, method](Args... args) { (instance->*method)(args...); });
  }

  void Remove(EventToken token) {
    if (token == 0 || !slots_) return;
    RemoveLastWhere([token](const Slot& s) { return s.token == token; });
  }
  template <class C, class R>
  void Remove(const C* instance, R (C::*method)(Args...)) {
    RemoveMember(instance, method);
  }
  template <class C, class R>
  void Remove(const C* instance, R (C::*method)(Args...) const) {
    RemoveMember(instance, method);
  }
  // Removes every handler of this instance.
  void RemoveAll(const void* instance) {
    if (!slots_) return;
    auto& list = Mutable();
    std::erase_if(list, [instance](const Slot& s) { return s.instance == instance; });
  }

  template <class C, class R>
  bool Contains(const C* instance, R (C::*method)(Args...)) const {
    MethodKey key = KeyOf(method);
    if (!slots_) return false;
    for (const Slot& s : *slots_) {
      if (s.instance == instance && s.method == key) return true;
    }
    return false;
  }

  void Invoke(Args... args) const {
    if (!slots_ || slots_->empty()) return;
    std::shared_ptr<std::vector<Slot>> snapshot = slots_;
    for (const Slot& s : *snapshot) {
      if (!s.owner.IsNull() && !ObjectRegistry::IsAlive(s.owner)) continue;
      s.handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { slots_.reset(); }
  bool Empty() const { return !slots_ || slots_->empty(); }
  std::size_t Count() const { return slots_ ? slots_->size() : 0; }

 private:
  struct MethodKey {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  };
  struct Slot {
    EventToken token;
    const void* instance;
    MethodKey method;
    ObjectId owner;
    Handler handler;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "member function pointer too large");
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  template <class C, class M, class F>
  void AddMember(const C* instance, M method, F&& call) {
    ObjectId owner;
    if constexpr (std::is_base_of_v<Object, C>) owner = instance->Id();
    Mutable().push_back(Slot{NextToken(), instance, KeyOf(method), owner, Handler(std::forward<F>(call))});
  }

  template <class C, class M>
  void RemoveMember(const C* instance, M method) {
    if (!slots_) return;
    MethodKey key = KeyOf(method);
    RemoveLastWhere([instance, key](const Slot& s) { return s.instance == instance && s.method == key; });
  }

  template <class P>
  void RemoveLastWhere(P predicate) {
    for (std::size_t i = slots_->size(); i > 0; --i) {
      if (predicate((*slots_)[i - 1])) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
        return;
      }
    }
  }

  // Copy-on-write: an invocation in progress keeps walking the list it started with.
  std::vector<Slot>& Mutable() {
    if (!slots_) {
      slots_ = std::make_shared<std::vector<Slot>>();
    } else if (slots_.use_count() > 1) {
      slots_ = std::make_shared<std::vector<Slot>>(*slots_);
    }
    return *slots_;
  }

  static EventToken NextToken() {
    static EventToken next = 0;
    return ++next;
  }

  std::shared_ptr<std::vector<Slot>> slots_;
};

}  // namespace engine
