/*
 * Turns a widget's anchors, pivot, size delta and local scale into a rectangle and a map to its
 * root canvas. ComputeLayout recurses up the ancestors to the canvas, or to the screen when there
 * is none, and ChildLayout then places each widget inside its parent's Layout on the way back
 * down. The public queries repeat that walk on each call, since no layout is stored, and carry the
 * result on to world or screen. SetWorldPosition runs the same maps backwards.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// An axis-aligned map p -> offset + scale * p.
struct Affine2 {
  Vector2 offset{};
  Vector2 scale{1.0f, 1.0f};

  Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  // This map after `inner`.
  Affine2 After(const Affine2& inner) const {
    // The inner offset goes through the outer map, while the scales just multiply. On one axis,
    // outer offset 10 and scale 2 after inner offset 3 and scale 0.5 give offset 10 + 2 * 3 = 16
    // and scale 1.
    return {Apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}};
  }
  bool Invertible() const { return scale.x != 0.0f && scale.y != 0.0f; }
  Vector2 Invert(Vector2 p) const { return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; }
};

struct Layout {
  Rect localRect;           // own local space, canvas units
  Affine2 toCanvas;         // own local space -> root canvas local space
  Affine2 parentToCanvas;   // parent local space -> root canvas local space
  Vector2 anchorReference;  // parent local point that anchoredPosition is relative to
  bool drivenByCanvas = false;
};

Layout CanvasRootLayout(const Canvas& canvas) {
  Layout l;
  // toCanvas stays the identity, because the root's own space is the canvas's space.
  l.localRect = canvas.LocalRect();
  l.drivenByCanvas = true;
  return l;
}

Layout ScreenLayout() {
  Layout l;
  l.localRect = {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  l.drivenByCanvas = true;
  return l;
}

Layout ChildLayout(const RectTransform& rt, const Layout& parent) {
  const Rect& p = parent.localRect;
  // With a parent starting at x = -500 and 1000 wide, anchors 0 and 1 span 1000, and a sizeDelta
  // of -40 leaves a width of 960. At pivot 0.5 the anchor reference is x = 0 and the local
  // rectangle starts at -480.
  Vector2 aMin{p.x + rt.anchorMin.x * p.width, p.y + rt.anchorMin.y * p.height};
  Vector2 aMax{p.x + rt.anchorMax.x * p.width, p.y + rt.anchorMax.y * p.height};
  Vector2 span = aMax - aMin;
  Vector2 size = span + rt.sizeDelta;
  Layout l;
  l.anchorReference = {aMin.x + span.x * rt.pivot.x, aMin.y + span.y * rt.pivot.y};
  Vector2 pivotInParent = l.anchorReference + rt.anchoredPosition;
  l.localRect = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
  Vector3 s = rt.GetTransform().LocalScale();
  l.parentToCanvas = parent.toCanvas;
  // The local origin is the pivot, so the widget's own scale never moves the pivot itself.
  l.toCanvas = parent.toCanvas.After(Affine2{pivotInParent, {s.x, s.y}});
  return l;
}

// The nearest RectTransform above `object`, not above the root canvas's object.
const RectTransform* ParentRect(const SceneObject& object, const Canvas* root) {
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
    if (const auto* rt = o->GetComponent<RectTransform>()) return rt;
    // Tested after the component lookup, so a RectTransform on the root's own object is still
    // returned; ComputeLayout then recognises that object and takes the canvas's rectangle.
    if (root && o == &root->GetSceneObject()) return nullptr;
  }
  return nullptr;
}

Layout ComputeLayout(const RectTransform& rt, const Canvas* root) {
  const SceneObject& object = rt.GetSceneObject();
  if (root && &root->GetSceneObject() == &object) return CanvasRootLayout(*root);
  const RectTransform* parent = ParentRect(object, root);
  Layout parentLayout = parent ? ComputeLayout(*parent, root) : (root ? CanvasRootLayout(*root) : ScreenLayout());
  return ChildLayout(rt, parentLayout);
}

Vector3 ToWorld(const Canvas* root, Vector2 canvasPoint) {
  return root ? root->CanvasToWorld(canvasPoint) : Vector3{canvasPoint.x, canvasPoint.y, 0.0f};
}

}  // namespace

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
}

Canvas* RectTransform::RootCanvas() const { return Canvas::RootCanvasOf(GetSceneObject()); }

Rect RectTransform::GetRect() const { return ComputeLayout(*this, RootCanvas()).localRect; }

Vector3 RectTransform::LocalToWorld(Vector2 local) const {
  const Canvas* root = RootCanvas();
  return ToWorld(root, ComputeLayout(*this, root).toCanvas.Apply(local));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Canvas* root = RootCanvas();
  Layout l = ComputeLayout(*this, root);
  Vector2 mn = l.localRect.Min();
  Vector2 mx = l.localRect.Max();
  return {ToWorld(root, l.toCanvas.Apply({mn.x, mn.y})), ToWorld(root, l.toCanvas.Apply({mn.x, mx.y})),
          ToWorld(root, l.toCanvas.Apply({mx.x, mx.y})), ToWorld(root, l.toCanvas.Apply({mx.x, mn.y}))};
}

Rect RectTransform::ScreenRect() const {
  const Canvas* root = RootCanvas();
  std::array<Vector3, 4> c;
  if (root && root->IsScreenSpace()) {
    // The corners as WorldCorners gives them, with the canvas's scale read once.
    const Layout l = ComputeLayout(*this, root);
    const float k = root->ScaleFactor();
    const Vector2 mn = l.toCanvas.Apply(l.localRect.Min()), mx = l.toCanvas.Apply(l.localRect.Max());
    c = {Vector3{mn.x * k, mn.y * k, 0.0f}, Vector3{mn.x * k, mx.y * k, 0.0f}, Vector3{mx.x * k, mx.y * k, 0.0f},
         Vector3{mx.x * k, mn.y * k, 0.0f}};
  } else {
    c = WorldCorners();
  }
  // A negative scale swaps corners: local 0 to 100 at scale -1 lands on 0 to -100, which gives x0
  // = -100 and a width of 100.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector3 RectTransform::WorldPosition() const { return LocalToWorld({0.0f, 0.0f}); }

void RectTransform::SetWorldPosition(Vector3 world) {
  const Canvas* root = RootCanvas();
  Layout l = ComputeLayout(*this, root);
  if (l.drivenByCanvas || !l.parentToCanvas.Invertible()) return;
  Vector2 canvasPoint = root ? root->WorldToCanvas(world) : Vector2{world.x, world.y};
  // Solves ChildLayout's pivotInParent = anchorReference + anchoredPosition for the last term.
  anchoredPosition = l.parentToCanvas.Invert(canvasPoint) - l.anchorReference;
}

}  // namespace engine
