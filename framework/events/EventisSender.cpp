/*
 * Forwards to the bus synchronously, so the listeners run before Send returns.
 */
#include "framework/events/EventisSender.h"

#include "framework/events/EventisOrrinExtension.h"

namespace Zarn::Eventis {

void EventisSender::Send(std::string_view eventName) { EventisOrrinExtension::OnEvent(this, eventName); }

}  // namespace Zarn::Eventis
