#pragma once
// PointerEventData: what a pointer event handler receives (EventTrigger entries). Points
// are screen pixels with the origin at the bottom-left. The data is valid during the call
// only; the object handles read null once their objects are destroyed. Leaves out mouse
// buttons, scroll deltas, click counts and the ray-cast results behind the hit.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};
  // Movement since the previous event of this pointer.
  Vector2 delta{};
  // Where the current press began.
  Vector2 pressPosition{};
  // A drag has begun (moved past the drag threshold with a drag handler under the press).
  bool dragging = false;
  // The object of the top-most widget under the pointer.
  Ref<SceneObject> pointerEnter;
  // The object that received the press (its PointerDown or PointerClick handler).
  Ref<SceneObject> pointerPress;
  // The object being dragged.
  Ref<SceneObject> pointerDrag;
};

}  // namespace engine
