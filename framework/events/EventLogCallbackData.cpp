/*
 * Logs after the listener's callbacks return, so lines from raises nested inside them come first.
 */
#include "framework/events/EventLogCallbackData.h"

namespace Zarn::Eventis::Core {

void EventLogCallbackData::Call(EventisParams& args) {
  EventCallbackData::Call(args);
  if (logCallback) logCallback(logLine.GetCopy());
}

}  // namespace Zarn::Eventis::Core
