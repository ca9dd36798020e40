#pragma once
// EventisInternalManager: the table from event name to its EventController.
//
// A controller is made by the first subscription to its name and dropped when an
// unsubscribe outside its delivery leaves its list empty (one whose last listeners left
// during a delivery stays, with an empty list). Raising looks the name up once, without
// making a string.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/events/EventController.h"
#include "framework/events/EventisParam.h"
#include "framework/events/ListenerData.h"

namespace Zarn::Eventis::Core {

class EventisInternalManager {
 public:
  using Table = std::map<std::string, EventController, std::less<>>;

  bool IsSubscribed(const ListenerData& data) const;
  void Subscribe(const ListenerData& data);
  void Unsubscribe(const ListenerData& data);
  void OnEvent(std::string_view eventName, engine::Component* sender, const EventisParam& param = {});

  // The controller of this name, or null.
  const EventController* Find(std::string_view eventName) const;
  EventController* Find(std::string_view eventName);
  const Table& Events() const { return events; }

 private:
  Table events;
};

}  // namespace Zarn::Eventis::Core
