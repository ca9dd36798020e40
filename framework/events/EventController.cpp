/*
 * Keeps the ordered listeners of one event and walks them on each raise. Delivery depth and the
 * manual hold together form one lock; changes requested under it queue in updateData. Whichever
 * release drops the last lock, in DeliveryLock or SetIsLocked, replays the queue through
 * UpdateListeners.
 */
#include "framework/events/EventController.h"

#include <algorithm>

namespace Zarn::Eventis::Core {

std::vector<ListenerData>::iterator EventController::FindListener(const ListenerData& data) {
  return std::find(listeners.begin(), listeners.end(), data);
}

// Starts from the current list, then lets each pending entry for the same record overwrite the
// answer, so the latest request wins: a listed record with Remove then Register queued goes true,
// false, true.
bool EventController::IsSubscribed(const ListenerData& data) const {
  bool subscribed = std::find(listeners.begin(), listeners.end(), data) != listeners.end();
  for (const auto& [pending, action] : updateData) {
    if (pending == data) subscribed = action == UpdateAction::Register;
  }
  return subscribed;
}

void EventController::RegisterListener(const ListenerData& data) {
  if (data.EventName() != eventName_ || IsSubscribed(data)) return;
  if (IsLocked()) {
    updateData.emplace_back(data, UpdateAction::Register);
  } else {
    listeners.push_back(data);
  }
}

void EventController::RemoveListener(const ListenerData& data) {
  if (data.EventName() != eventName_ || !IsSubscribed(data)) return;
  if (IsLocked()) {
    updateData.emplace_back(data, UpdateAction::Remove);
  } else {
    // Unlocking drains updateData, so here a subscribed record is really in the list and the
    // iterator can be erased.
    listeners.erase(FindListener(data));
  }
}

// Holds the delivery lock for one delivery, and releases it however the delivery ends (a
// handler that throws included), applying the pending changes after the outermost one.
class EventController::DeliveryLock {
 public:
  // A depth count rather than a flag, because raises nest: 1, 2, 1, 0 applies changes only at 0.
  explicit DeliveryLock(EventController& controller) : controller_(controller) { ++controller_.deliveryDepth_; }
  ~DeliveryLock() {
    --controller_.deliveryDepth_;
    if (!controller_.IsLocked()) controller_.UpdateListeners();
  }
  DeliveryLock(const DeliveryLock&) = delete;
  DeliveryLock& operator=(const DeliveryLock&) = delete;

 private:
  EventController& controller_;
};

void EventController::Call(engine::Component* sender, const EventisParam& param) {
  DeliveryLock lock(*this);
  // The list cannot change while locked, so indices and references stay valid throughout.
  for (const ListenerData& record : listeners) {
    if (!record.IsListenerAlive()) {
      // Only noted here, since erasing would shift the vector under this loop and any outer
      // delivery walking it.
      metDeadListener_ = true;
      continue;
    }
    if (!record.Callback()) continue;
    EventisParams args(sender, param);
    record.Callback()->Call(args);
  }
}

void EventController::SetIsLocked(bool locked) {
  if (heldLocked_ == locked) return;
  heldLocked_ = locked;
  if (!IsLocked()) UpdateListeners();
}

void EventController::Apply(const ListenerData& data, UpdateAction action) {
  // Looks the record up afresh for each change, as earlier ones in the queue may have moved or
  // removed it.
  auto it = FindListener(data);
  if (action == UpdateAction::Register) {
    if (it == listeners.end()) listeners.push_back(data);
  } else if (it != listeners.end()) {
    listeners.erase(it);
  }
}

void EventController::UpdateListeners() {
  for (const auto& [data, action] : updateData) Apply(data, action);
  updateData.clear();
  // The flag spares a full scan after deliveries that met no dead listener.
  if (metDeadListener_) {
    metDeadListener_ = false;
    std::erase_if(listeners, [](const ListenerData& d) { return !d.IsListenerAlive(); });
  }
}

}  // namespace Zarn::Eventis::Core
