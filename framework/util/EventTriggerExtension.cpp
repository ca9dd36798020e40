/*
 * Turns one call into one new trigger entry whose callback list gets the given function.
 */
#include "framework/util/EventTriggerExtension.h"

#include <utility>

void EventTriggerExtension::AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                                    Callback callback) {
  trigger.AddEntry(eventType).callback.Add(std::move(callback));
}
