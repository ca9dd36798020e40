#pragma once
// Canvas: the root of a tree of user-interface widgets.
//
// A screen-space canvas covers the whole Screen. Its widgets are laid out in canvas units;
// one canvas unit is ScaleFactor() pixels. With ScaleWithScreenSize the factor follows the
// screen against referenceResolution: 2^lerp(log2(W / refW), log2(H / refH), match), so
// matchWidthOrHeight 0 keeps the reference width on screen, 1 the reference height, and
// values between blend the two in log space. With ConstantPixelSize the factor is
// scaleFactor. The canvas's local space has its origin at the screen's bottom-left corner.
//
// A world-space canvas is a rectangle in the world: its size and pivot come from the
// RectTransform on its own object (sizeDelta and pivot; anchors are not read), its pose
// from its Transform, and one canvas unit is one local unit of that Transform.
//
// Widgets belong to the top-most Canvas among their ancestors; a Canvas below another one
// lays out as a plain rectangle of its parent canvas and its sortOrder is not read. Higher
// sortOrder draws on top. Leaves out drawing, pixel snapping, nested sorting overrides and
// hit testing of world-space canvases (they are displays only; the event system skips them).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class SceneObject;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 matches the width, 1 the height; clamped to 0..1 when read.
  float matchWidthOrHeight = 0.0f;
  // Pixels per canvas unit with ConstantPixelSize.
  float scaleFactor = 1.0f;
  int sortOrder = 0;
  // The camera a world-space canvas faces and is seen through (set by the game; read by the renderer).
  Ref<Camera> worldCamera;

  bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
  // Pixels per canvas unit; always above 0. World-space canvases read 1.
  float ScaleFactor() const;
  // The canvas rectangle in its own local space (canvas units).
  Rect LocalRect() const;
  // Maps a point of the canvas's local space to the world: screen pixels (z = 0) for a
  // screen-space canvas, a world point for a world-space one.
  Vector3 CanvasToWorld(Vector2 canvasPoint) const;
  // The inverse of CanvasToWorld (a world-space point is projected onto the canvas plane).
  Vector2 WorldToCanvas(Vector3 worldPoint) const;

  // The top-most Canvas on `object` or its ancestors (enabled or not), or null.
  static Canvas* RootCanvasOf(const SceneObject& object);

 private:
  // The last screen-matched scale and what it was computed from: every widget's layout asks
  // for it, and it changes only with the screen or the reference.
  struct ScaleMemo {
    int width = -1, height = -1;
    Vector2 reference;
    float match = -1.0f;
    float scale = 1.0f;
  };
  mutable ScaleMemo scaleMemo_;
};

}  // namespace engine
