/*
 * Logs the mismatch when a receiver asks for a type the raised parameter does not hold, passing
 * along the sender, or null once it is deleted.
 */
#include "framework/events/EventisParams.h"

#include "engine/core/Log.h"

namespace Zarn::Eventis {

void EventisParams::ReportWrongType(const std::string& expected, const std::string& expectedFull) const {
  const bool same = param_->TypeName() == expected;
  const std::string& actual = same ? param_->FullTypeName() : param_->TypeName();
  engine::Log::Error("EVENTIS: parameter of type " + actual + " is not " + (same ? expectedFull : expected), sender_.Get());
}

}  // namespace Zarn::Eventis
