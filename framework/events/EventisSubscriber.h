#pragma once
// EventisSubscriber: connects a content-bound callback list to one event. At creation, if
// `isActive`, it subscribes itself to `eventName` (keeping on receiving while inactive when
// `receiveOnDisable`); each delivery invokes `eventHandlers`. It never unsubscribes by
// itself: the EventisHelper of its scene object does.
//
// Fields are set by the object's builder before creation.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace Zarn::Eventis {

class EventisSubscriber : public engine::Component {
 public:
  bool isActive = true;
  std::string eventName;
  bool receiveOnDisable = false;
  engine::CallbackList<> eventHandlers;

  void Handler();

 protected:
  void OnCreate() override;
};

}  // namespace Zarn::Eventis
