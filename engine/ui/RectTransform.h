#pragma once
// RectTransform: the rectangle of a user-interface widget, laid out against its parent's
// rectangle.
//
// Anchors are fractions (0..1) of the parent rectangle: anchorMin and anchorMax equal pin
// the widget to one point of the parent with a fixed size (sizeDelta); anchors apart
// stretch it, and sizeDelta is then added to the anchored span. The pivot (fractions of the
// widget's own size) is the point that anchoredPosition places, relative to the pivot's
// point on the anchor span, and the point local scale acts about. Units are canvas units.
//
// The chain is walked up to the root Canvas (see Canvas.h); objects in between that have
// no RectTransform pass their parent's rectangle through unchanged. The root canvas's own
// RectTransform is driven by the canvas: on a screen-space canvas it covers the screen and
// its fields are not read. A widget with no canvas above it lays out against the screen in
// pixels. The local scale (x, y) comes from the Transform; the Transform's local position
// and rotation are not read (the renderer reads the rotation), so rectangles are always
// axis-aligned. Everything is computed on demand from the current fields and Screen.
// Leaves out layout groups, content fitters, rotation and pixel snapping.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // Fills the parent: anchors 0 and 1, no size delta, no offset.
  void Stretch();

  // The rectangle in the widget's own local space (origin at the pivot), canvas units.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // The four corners in world space (screen pixels with z = 0 on a screen-space canvas):
  // bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The axis-aligned rectangle of the corners' x and y: the widget's screen rectangle in
  // pixels (origin bottom-left) on a screen-space canvas.
  Rect ScreenRect() const;
  // The pivot in world space (screen pixels with z = 0 on a screen-space canvas).
  Vector3 WorldPosition() const;
  // Moves anchoredPosition so that the pivot lands on `world`. Does nothing when a scale
  // of 0 on the chain makes the position unreachable, or on a root canvas's own rectangle.
  void SetWorldPosition(Vector3 world);
  // Maps a point of the widget's local space (canvas units, origin at the pivot) to world.
  Vector3 LocalToWorld(Vector2 local) const;

  // The root canvas this widget lays out in, or null.
  Canvas* RootCanvas() const;
};

}  // namespace engine
