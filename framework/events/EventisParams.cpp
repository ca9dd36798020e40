/*
 * Logs a failed typed read of an event parameter, passing the sender along with the message.
 */
#include "framework/events/EventisParams.h"

#include "engine/core/Log.h"

namespace Zarn::Eventis {

void EventisParams::ReportWrongType(const std::string& expected) const {
  engine::Log::Error("EVENTIS: parameter of type " + param_->TypeName() + " is not " + expected, sender_.Get());
}

}  // namespace Zarn::Eventis
