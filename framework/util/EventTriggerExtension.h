#pragma once
// Adding reactions to a widget's EventTrigger from code.
//
//   EventTriggerExtension::AddEventTriggerListener(*trigger, engine::EventTriggerType::PointerDown,
//       [this](const engine::PointerEventData& data) { HandleDown(data.position); });

#include "engine/core/Function.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

class EventTriggerExtension {
 public:
  using Callback = engine::Function<void(const engine::PointerEventData&)>;

  // Appends a new entry for `eventType` to `trigger` whose callback list calls `callback`
  // with the event's data. Earlier entries of the same type stay and run first.
  static void AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                      Callback callback);
};
