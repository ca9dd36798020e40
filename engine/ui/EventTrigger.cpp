#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

EventTriggerEntry& EventTrigger::AddEntry(EventTriggerType type) {
  triggers.push_back(EventTriggerEntry{type, {}});
  return triggers.back();
}

bool EventTrigger::Handles(EventTriggerType type) const {
  return std::any_of(triggers.begin(), triggers.end(), [type](const EventTriggerEntry& e) { return e.eventID == type; });
}

void EventTrigger::Dispatch(EventTriggerType type, const PointerEventData& data) const {
  // By index over the count at the start: a callback may append entries and move the vector.
  std::size_t count = triggers.size();
  for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    // Invoke walks its own copy, so the entry may move while its callbacks run.
    triggers[i].callback.Invoke(data);
  }
}

}  // namespace engine
