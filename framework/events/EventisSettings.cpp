/*
 * Fills the two bus flags from authored content, under keys equal to their field names.
 */
#include "framework/events/EventisSettings.h"

#include "engine/assets/ContentReader.h"

namespace Zarn::Eventis {

void EventisSettings::Read(engine::ContentReader& reader) {
  reader.Read("isLogging", isLogging);
  reader.Read("showHelper", showHelper);
}

}  // namespace Zarn::Eventis
