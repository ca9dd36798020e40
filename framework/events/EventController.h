#pragma once
// EventController: the listener list of one event name and its delivery.
//
// Listeners are called in registration order. While a delivery of this event is in
// progress (IsLocked), the list never changes: registrations and removals are recorded in
// updateData, in the order they were asked for, and applied when the outermost delivery of
// this event ends. A raise of the same event from inside one of its handlers walks the same
// list again.
//
// Subscription checks (IsSubscribed, and the duplicate checks of RegisterListener and
// RemoveListener) answer for the list as it will be once the pending changes are applied,
// so a listener removed and registered again within one delivery ends up registered (at
// the end of the list), and one registered and removed again ends up absent.
//
// Listeners whose component has been deleted are never called; they are dropped from the
// list when a delivery that met them ends.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/events/EventisParam.h"
#include "framework/events/ListenerData.h"

namespace Zarn::Eventis::Core {

class EventController {
 public:
  enum class UpdateAction { Register = 0, Remove = 1 };

  explicit EventController(std::string eventName) : eventName_(std::move(eventName)) {}
  EventController(const EventController&) = delete;
  EventController& operator=(const EventController&) = delete;

  const std::string& EventName() const { return eventName_; }

  // Ignored for another event's record or one already subscribed.
  void RegisterListener(const ListenerData& data);
  // Ignored for another event's record or one not subscribed.
  void RemoveListener(const ListenerData& data);
  // Delivers to every listener, each with its own EventisParams(sender, param).
  void Call(engine::Component* sender, const EventisParam& param);
  bool IsSubscribed(const ListenerData& data) const;

  const std::vector<ListenerData>& Listeners() const { return listeners; }
  bool IsEmpty() const { return listeners.empty(); }
  // Locked during every delivery, or while held by SetIsLocked(true). Unlocking with
  // SetIsLocked(false) releases only that hold: a delivery in progress keeps the lock, and
  // the pending changes are applied when the last lock is released.
  bool IsLocked() const { return deliveryDepth_ > 0 || heldLocked_; }
  void SetIsLocked(bool locked);
  bool HasPendingChanges() const { return !updateData.empty(); }

 private:
  class DeliveryLock;
  void UpdateListeners();
  void Apply(const ListenerData& data, UpdateAction action);
  std::vector<ListenerData>::iterator FindListener(const ListenerData& data);

  std::vector<std::pair<ListenerData, UpdateAction>> updateData;
  std::vector<ListenerData> listeners;
  std::string eventName_;
  int deliveryDepth_ = 0;
  bool heldLocked_ = false;
  bool metDeadListener_ = false;
};

}  // namespace Zarn::Eventis::Core
