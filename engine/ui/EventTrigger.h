#pragma once
// EventTrigger: authored reactions to pointer events on a widget. Each entry pairs an
// event type with a callback list; the event system delivers an event to the nearest
// object, from the widget that was hit up through its ancestors, that has a Button or an
// enabled EventTrigger with an entry of that type (see UIEventSystem). Every entry of the
// type is invoked, in entry order. The trigger itself takes no hits: it needs a
// raycast-target graphic on its object or below. Leaves out scroll, selection, submit and
// keyboard events.

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
};

struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerClick;
  CallbackList<const PointerEventData&> callback;
};

class EventTrigger : public Component {
 public:
  std::vector<EventTriggerEntry> triggers;

  // Appends an entry for `type` and returns it (valid until the next change of triggers).
  EventTriggerEntry& AddEntry(EventTriggerType type);
  bool Handles(EventTriggerType type) const;
  // Invokes every entry of `type`; entries added meanwhile first run at the next event.
  void Dispatch(EventTriggerType type, const PointerEventData& data) const;
};

}  // namespace engine
