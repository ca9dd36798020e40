/*
 * Routes subscriptions, removals and raises to the controller of the event's name. A std::map
 * leaves its other elements in place on insert and erase, so a handler may subscribe to a new name
 * without moving the controller that is delivering.
 */
#include "framework/events/EventisInternalManager.h"

namespace Zarn::Eventis::Core {

bool EventisInternalManager::IsSubscribed(const ListenerData& data) const {
  const EventController* controller = Find(data.EventName());
  return controller && controller->IsSubscribed(data);
}

void EventisInternalManager::Subscribe(const ListenerData& data) {
  auto it = events.find(data.EventName());
  // The first argument is the key, the second goes to the controller's constructor; building in
  // place is required because EventController cannot be copied.
  if (it == events.end()) it = events.try_emplace(data.EventName(), data.EventName()).first;
  it->second.RegisterListener(data);
}

void EventisInternalManager::Unsubscribe(const ListenerData& data) {
  auto it = events.find(data.EventName());
  if (it == events.end()) return;
  EventController& controller = it->second;
  // During a delivery this only queues the removal, so the controller stays in the table.
  controller.RemoveListener(data);
  // Only an unlocked controller can be dropped: a locked one is being walked further up.
  if (controller.IsEmpty() && !controller.IsLocked() && !controller.HasPendingChanges()) events.erase(it);
}

void EventisInternalManager::OnEvent(std::string_view eventName, engine::Component* sender,
                                     const EventisParam& param) {
  auto it = events.find(eventName);
  if (it == events.end()) return;
  it->second.Call(sender, param);
}

// The pointer is good only until an Unsubscribe erases that controller.
const EventController* EventisInternalManager::Find(std::string_view eventName) const {
  auto it = events.find(eventName);
  return it == events.end() ? nullptr : &it->second;
}

EventController* EventisInternalManager::Find(std::string_view eventName) {
  auto it = events.find(eventName);
  return it == events.end() ? nullptr : &it->second;
}

}  // namespace Zarn::Eventis::Core
