#pragma once
// Event<Args...>: a multicast callback list.
//
// Handlers are added as (instance, member function) pairs or as plain callables that
// return a token; either form is removed by the same key. Adding the same pair twice
// calls it twice; removing a pair removes its most recent addition.
//
// Invoke walks a snapshot: handlers added during an invocation are first called by the
// next one, handlers removed during it are still called by it. A handler whose instance
// is an engine object that has been deleted is skipped.
//
// Neither invoking nor adding and removing member handlers allocates once the list has
// grown to its size (a member handler is stored as its instance, its method and a plain
// function that calls it, not as a Function). While an invocation walks the list,
// removals leave a mark on the slot and additions wait in a second list; the outermost
// invocation applies both when it ends. The list lives behind a shared pointer that an
// invocation holds, so a handler may destroy the event that calls it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = Function<void(Args...)>;

  Event() = default;
  // Copying an event would share nobody's subscriptions in a meaningful way.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) {
    EventToken token = NextToken();
    Append(Slot{token, nullptr, {}, {}, nullptr, std::move(handler)});
    return token;
  }

  template <class C, class R>
  void Add(C* instance, R (C::*method)(Args...)) {
    AddMember<C>(instance, method);
  }
  template <class C, class R>
  void Add(const C* instance, R (C::*method)(Args...) const) {
    AddMember<const C>(instance, method);
  }

  void Remove(EventToken token) {
    if (token == 0 || !state_) return;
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
    if (!state_) return;
    State& st = *state_;
    auto same = [instance](const Slot& s) { return s.instance == instance; };
    std::erase_if(st.added, same);
    if (st.invoking == 0) {
      std::erase_if(st.slots, same);
      return;
    }
    for (Slot& s : st.slots) {
      if (same(s)) MarkRemoved(st, s);
    }
  }

  template <class C, class R>
  bool Contains(const C* instance, R (C::*method)(Args...)) const {
    if (!state_) return false;
    MethodKey key = KeyOf(method);
    auto same = [instance, key](const Slot& s) { return s.removedAt == 0 && s.instance == instance && s.method == key; };
    return std::any_of(state_->slots.begin(), state_->slots.end(), same) ||
           std::any_of(state_->added.begin(), state_->added.end(), same);
  }

  void Invoke(Args... args) const {
    if (!state_ || state_->slots.empty()) return;
    // Holding the state keeps it alive should a handler destroy this event.
    std::shared_ptr<State> held = state_;
    State& st = *held;
    if (st.invoking > 0 && !st.added.empty()) {
      InvokeCopy(st, args...);
      return;
    }
    std::uint64_t start = ++st.sequence;
    ++st.invoking;
    // The slot list neither grows nor shrinks while an invocation walks it (see Append and
    // MarkRemoved), so the slot being called stays where it is.
    const std::size_t count = st.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Slot& s = st.slots[i];
      if (s.removedAt != 0 && s.removedAt < start) continue;
      if (!s.owner.IsNull() && !ObjectRegistry::IsAlive(s.owner)) continue;
      Call(s, args...);
    }
    if (--st.invoking == 0) Settle(st);
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() {
    if (!state_) return;
    State& st = *state_;
    st.added.clear();
    if (st.invoking == 0) {
      st.slots.clear();
      return;
    }
    for (Slot& s : st.slots) MarkRemoved(st, s);
  }
  bool Empty() const { return Count() == 0; }
  std::size_t Count() const {
    if (!state_) return 0;
    auto live = static_cast<std::size_t>(std::count_if(state_->slots.begin(), state_->slots.end(),
                                                       [](const Slot& s) { return s.removedAt == 0; }));
    return live + state_->added.size();
  }

 private:
  struct MethodKey {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  };
  using MemberCall = void (*)(const void* instance, const MethodKey& method, Args... args);
  struct Slot {
    EventToken token;
    const void* instance;
    MethodKey method;
    ObjectId owner;
    MemberCall call;  // member handlers; the others use handler
    Handler handler;
    std::uint64_t removedAt = 0;  // the state's sequence when removed during an invocation
  };
  struct State {
    std::vector<Slot> slots;
    std::vector<Slot> added;  // added while an invocation walks slots
    std::uint64_t sequence = 0;
    int invoking = 0;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "member function pointer too large");
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }

  template <class C, class M>
  static void CallMember(const void* instance, const MethodKey& key, Args... args) {
    M method;
    std::memcpy(&method, key.bytes, sizeof(M));
    (static_cast<C*>(const_cast<void*>(instance))->*method)(args...);
  }

  static void Call(const Slot& s, Args... args) {
    if (s.call) {
      s.call(s.instance, s.method, args...);
    } else {
      s.handler(args...);
    }
  }

  template <class C, class M>
  void AddMember(C* instance, M method) {
    ObjectId owner;
    if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) owner = instance->Id();
    Append(Slot{NextToken(), instance, KeyOf(method), owner, &CallMember<C, M>, nullptr});
  }

  template <class C, class M>
  void RemoveMember(const C* instance, M method) {
    if (!state_) return;
    MethodKey key = KeyOf(method);
    RemoveLastWhere([instance, key](const Slot& s) { return s.instance == instance && s.method == key; });
  }

  State& Mutable() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }

  void Append(Slot slot) {
    State& st = Mutable();
    (st.invoking > 0 ? st.added : st.slots).push_back(std::move(slot));
  }

  static void MarkRemoved(State& st, Slot& s) {
    if (s.removedAt == 0) s.removedAt = ++st.sequence;
  }

  // Removes the most recent addition that matches: the waiting additions are the newest.
  template <class P>
  void RemoveLastWhere(P predicate) {
    State& st = *state_;
    for (std::size_t i = st.added.size(); i > 0; --i) {
      if (predicate(st.added[i - 1])) {
        st.added.erase(st.added.begin() + static_cast<std::ptrdiff_t>(i - 1));
        return;
      }
    }
    for (std::size_t i = st.slots.size(); i > 0; --i) {
      Slot& s = st.slots[i - 1];
      if (s.removedAt != 0 || !predicate(s)) continue;
      if (st.invoking > 0) {
        MarkRemoved(st, s);
      } else {
        st.slots.erase(st.slots.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
      return;
    }
  }

  // The outermost invocation has ended: drop the marked slots, take in the waiting ones.
  static void Settle(State& st) {
    std::erase_if(st.slots, [](const Slot& s) { return s.removedAt != 0; });
    for (Slot& s : st.added) st.slots.push_back(std::move(s));
    st.added.clear();
  }

  // An invocation nested in another one after handlers were added: it walks a copy of
  // every live slot (this one allocates; it is the rare case).
  static void InvokeCopy(State& st, Args... args) {
    std::vector<Slot> snapshot;
    snapshot.reserve(st.slots.size() + st.added.size());
    for (const Slot& s : st.slots) {
      if (s.removedAt == 0) snapshot.push_back(s);
    }
    for (const Slot& s : st.added) snapshot.push_back(s);
    ++st.invoking;
    for (const Slot& s : snapshot) {
      if (!s.owner.IsNull() && !ObjectRegistry::IsAlive(s.owner)) continue;
      Call(s, args...);
    }
    if (--st.invoking == 0) Settle(st);
  }

  static EventToken NextToken() {
    static EventToken next = 0;
    return ++next;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
