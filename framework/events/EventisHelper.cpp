/*
 * Ties the subscriptions of one scene object to its life by adding them to and removing them from
 * the manager's table. `handlers` is the lasting record: disabling leaves it untouched, which is
 * what lets the next enable restore the subscriptions.
 */
#include "framework/events/EventisHelper.h"

#include <algorithm>

namespace Zarn::Eventis::Core {

EventisHelper::~EventisHelper() {
  if (subscriptionsRemoved_) return;
  if (auto internal = manager.lock()) RemoveSubscriptions(*internal);
}

void EventisHelper::Initialize(const std::shared_ptr<EventisInternalManager>& internal) { manager = internal; }

bool EventisHelper::IsInitializedWith(const std::shared_ptr<EventisInternalManager>& internal) const {
  // Neither pointer ordering before the other means they share one owner, tested without locking.
  // The expired check rejects a helper that was never initialized, whose empty pointer would
  // otherwise match a null argument.
  return !manager.owner_before(internal) && !internal.owner_before(manager) && !manager.expired();
}

void EventisHelper::AddHandler(const ListenerData& data) { handlers.push_back(data); }

void EventisHelper::RemoveHandler(const ListenerData& data) {
  auto it = std::find(handlers.begin(), handlers.end(), data);
  if (it != handlers.end()) handlers.erase(it);
}

void EventisHelper::OnEnable() {
  auto internal = manager.lock();
  if (!internal) return;
  // Handlers of listener components deleted while this object stays are dropped here.
  std::erase_if(handlers, [](const ListenerData& d) { return !d.IsListenerAlive(); });
  for (const ListenerData& data : handlers) {
    // Records made with disableReceive stayed subscribed through OnDisable, so they are skipped
    // here and keep their place in the event's list.
    if (!internal->IsSubscribed(data)) internal->Subscribe(data);
  }
}

void EventisHelper::OnDisable() {
  auto internal = manager.lock();
  if (!internal) return;
  for (const ListenerData& data : handlers) {
    if (!data.DisabledReceive()) internal->Unsubscribe(data);
  }
}

void EventisHelper::OnDestroy() {
  subscriptionsRemoved_ = true;
  if (auto internal = manager.lock()) RemoveSubscriptions(*internal);
}

void EventisHelper::RemoveSubscriptions(EventisInternalManager& internal) {
  for (const ListenerData& data : handlers) {
    if (internal.IsSubscribed(data)) internal.Unsubscribe(data);
  }
}

}  // namespace Zarn::Eventis::Core
