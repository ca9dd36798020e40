/*
 * Runs whichever callbacks a record holds; each constructor sets just one.
 */
#include "framework/events/EventCallbackData.h"

namespace Zarn::Eventis::Core {

void EventCallbackData::Call(EventisParams& args) {
  if (emptyCallback) emptyCallback();
  if (fullCallback) fullCallback(args);
}

}  // namespace Zarn::Eventis::Core
