#pragma once
// EventisHelper: added by the bus to every scene object that carries a listener; keeps
// every subscription made for any component of that object and makes them follow the
// object's life:
//   disabled (object or a parent deactivated, or destroyed while active): suspends each
//     subscription that was not made with disableReceive; it stays in `handlers`;
//   enabled: subscribes again each handler not currently subscribed (at the end of its
//     event's list);
//   destroyed: removes each handler still subscribed.
// It works on internal subscriptions only: no event log lines, and the listener
// component's own enabled flag plays no part.
//
// Added to an inactive object, it hears of enabling only when the object is activated;
// the subscriptions made meanwhile are in force at once. If such an object is destroyed
// without ever having been active (so OnDestroy never runs), the subscriptions are removed
// when the helper is deleted.
//
// It holds its manager weakly: once the bus manager is gone, it does nothing.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/events/EventisInternalManager.h"
#include "framework/events/ListenerData.h"

namespace Zarn::Eventis::Core {

class EventisHelper : public engine::Component {
 public:
  ~EventisHelper() override;

  void Initialize(const std::shared_ptr<EventisInternalManager>& manager);
  bool IsInitializedWith(const std::shared_ptr<EventisInternalManager>& manager) const;
  void AddHandler(const ListenerData& data);
  // Removes the first equal record.
  void RemoveHandler(const ListenerData& data);
  bool IsEmpty() const { return handlers.empty(); }
  const std::vector<ListenerData>& Handlers() const { return handlers; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RemoveSubscriptions(EventisInternalManager& manager);

  std::vector<ListenerData> handlers;
  std::weak_ptr<EventisInternalManager> manager;
  bool subscriptionsRemoved_ = false;
};

}  // namespace Zarn::Eventis::Core
