#pragma once
// UIEventSystem: pointer hits and pointer events for screen-space widgets.
//
// Hit testing. A screen point (pixels, origin bottom-left) hits a Graphic that is a
// raycastTarget, enabled on an active object, has a RectTransform whose ScreenRect holds
// the point (edges included), sits under an enabled screen-space Canvas, is allowed both
// ray hits and interaction by every CanvasGroup above it, and is not on or under a Button
// whose interactable flag is off. Hits are ordered top-most first: higher canvas sortOrder
// first, then later in hierarchy order (the order widgets are drawn) first. World-space
// canvases are never hit.
//
// Events. The platform feeds pointers by id (PointerDown, PointerMove, PointerUp,
// PointerCancel). Each event goes to the nearest object, from the top-most hit up through
// its ancestors, that handles its type: a Button handles enter, exit, down, up and click;
// an EventTrigger the types it has entries for.
//   down:    PointerDown to its handler; the press also remembers the up, click and drag
//            handlers under the press point.
//   move:    enter/exit as the hovered chain changes. Once a pressed pointer has moved
//            DragThreshold() pixels from its press point and a drag handler was under the
//            press, BeginDrag and then Drag on every move; beginning a drag cancels the
//            click, and ends the press (PointerUp) when the drag handler is another object.
//   up:      PointerUp to the press's up handler; PointerClick when the click handler under
//            the release point is the press's click handler (a Button clicks only while
//            interactable; a trigger only while its canvas groups allow interaction); Drop
//            and EndDrag after a drag; exit for everything hovered (a lifted finger leaves).
//   cancel:  PointerUp and EndDrag as needed, no click and no drop.
// Handlers run synchronously inside these calls. Pointer state is cleared by engine reset.
// Leaves out keyboard navigation, selection, scrolling and multi-click counting.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;

class UIEventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  // The graphics of the loaded scenes, active or not, in hierarchy order (the order widgets
  // are drawn in); kept while the hierarchy stands still (SceneObject::HierarchyChangeCount),
  // so that hit tests walk the widgets and not the scenes. An entry reads null once its
  // component is gone.
  static const std::vector<Ref<Graphic>>& Graphics();
  // Widgets hit at the point, top-most first. The pointers are valid during the caller's
  // current call only.
  static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
  // The top-most widget hit at the point, or null.
  static Graphic* Raycast(Vector2 screenPoint);
  // Whether the widget takes hits at the points of `screenRect` (every rule above but the
  // point's), with the sort order of its canvas. Lets a caller with many points to test
  // gather the widgets once; Raycast(p) is the top-most of them whose rect holds p.
  static bool TakesHits(const Graphic& graphic, Rect& screenRect, int& sortOrder);
  // A widget takes the point: touch input ignores such touches.
  static bool IsPointerOverUI(Vector2 screenPoint);
  // The pointer is pressed and its press began over a widget.
  static bool IsPointerCapturedByUI(int pointerId);
  static bool IsPointerPressed(int pointerId);

  static void PointerDown(int pointerId, Vector2 position);
  static void PointerMove(int pointerId, Vector2 position);
  static void PointerUp(int pointerId, Vector2 position);
  static void PointerCancel(int pointerId);

  // Pixels a pressed pointer must travel before a drag begins; negative values read as 0.
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  // Forgets every pointer (no events are sent) and restores the default threshold.
  static void Reset();
};

}  // namespace engine
