#include "framework/events/EventisSubscriber.h"

#include "framework/events/EventisOrrinExtension.h"

namespace Zarn::Eventis {

void EventisSubscriber::OnCreate() {
  if (!isActive) return;
  // Called only while this component is alive: the bus skips deleted listeners.
  EventisOrrinExtension::Subscribe(this, eventName, EventisEmptyCallback([this] { Handler(); }), receiveOnDisable);
}

void EventisSubscriber::Handler() { eventHandlers.Invoke(); }

}  // namespace Zarn::Eventis
