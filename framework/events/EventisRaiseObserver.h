#pragma once
// EventisRaiseObserver: a hook told of every raise on the bus, for tools that record a run
// (trace writers, replays). Observers are called inside EventisManager::OnEvent, before the
// event is delivered to its listeners, with the event's name, its sender (may be null) and
// its parameter; the parameter is valid only during the call. Raises made by listeners
// while an event is delivered reach the observers in the order they are made.
//
// Observers only read: raising events or (un)subscribing from an observer is not supported.
// They are kept until removed by their token or until the engine is reset. With no observer
// a raise pays one empty-list test.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/events/EventisParam.h"

namespace Zarn::Eventis {

class EventisRaiseObserver {
 public:
  using Observer = engine::Event<std::string_view, engine::Component*, const EventisParam&>::Handler;

  static engine::EventToken Add(Observer observer);
  static void Remove(engine::EventToken token);
  // Called by the bus manager for every raise.
  static void Notify(std::string_view eventName, engine::Component* sender, const EventisParam& param);
};

}  // namespace Zarn::Eventis
