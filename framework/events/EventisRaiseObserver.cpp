/*
 * Keeps one process-wide list of raise observers and runs it for every raise. Add, Remove and
 * Notify all reach it through State(), which on first use also registers the hook that empties the
 * list at an engine reset.
 */
#include "framework/events/EventisRaiseObserver.h"

#include "engine/core/FrameLoop.h"

namespace Zarn::Eventis {

namespace {

struct ObserverState {
  engine::Event<std::string_view, engine::Component*, const EventisParam&> raised;
  std::vector<engine::EventToken> tokens;  // to let every observer go at an engine reset
  bool resetHooked = false;
};

ObserverState& State() {
  static ObserverState state;
  // The flag is never cleared, so the hook is added once however many resets follow.
  if (!state.resetHooked) {
    state.resetHooked = true;
    engine::EngineRuntime::ResetHooks().Add([] {
      ObserverState& s = State();
      for (engine::EventToken token : s.tokens) s.raised.Remove(token);
      s.tokens.clear();
    });
  }
  return state;
}

}  // namespace

engine::EventToken EventisRaiseObserver::Add(Observer observer) {
  ObserverState& state = State();
  engine::EventToken token = state.raised.Add(std::move(observer));
  state.tokens.push_back(token);
  return token;
}

void EventisRaiseObserver::Remove(engine::EventToken token) {
  ObserverState& state = State();
  state.raised.Remove(token);
  // Dropped here too, or the list would keep growing and a reset would remove the token again.
  std::erase(state.tokens, token);
}

void EventisRaiseObserver::Notify(std::string_view eventName, engine::Component* sender, const EventisParam& param) {
  State().raised.Invoke(eventName, sender, param);
}

}  // namespace Zarn::Eventis
