/*
 * Converts between canvas units and world space. In screen space the rectangle and both point
 * mappings go through ScaleFactor(), so they stay consistent; in world space they rely on the
 * object's RectTransform and Transform. The screen-matched factor is memoised in a mutable member,
 * so these const calls may write to the canvas.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
  if (!IsScreenSpace()) return 1.0f;
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  ScaleMemo& memo = scaleMemo_;
  if (memo.width == Screen::Width() && memo.height == Screen::Height() && memo.reference == referenceResolution &&
      memo.match == matchWidthOrHeight) {
    return memo.scale;
  }
  // The keys are stored with scale 1 before the degenerate check, so a repeat call with the same
  // bad sizes returns 1 from the memo.
  memo = {Screen::Width(), Screen::Height(), referenceResolution, matchWidthOrHeight, 1.0f};
  float w = static_cast<float>(memo.width);
  float h = static_cast<float>(memo.height);
  // A degenerate screen or reference has no meaningful ratio; one pixel per unit keeps layouts finite.
  if (w <= 0.0f || h <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  float logWidth = std::log2(w / referenceResolution.x);
  float logHeight = std::log2(h / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // With a 1080x1920 reference, a 2160x1920 screen and match 0.5, the logs are 1 and 0, giving
  // 2^0.5, about 1.414.
  memo.scale = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, m));
  return memo.scale;
}

Rect Canvas::LocalRect() const {
  if (IsScreenSpace()) {
    float s = ScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
  }
  const RectTransform* rt = GetSceneObject().GetComponent<RectTransform>();
  if (!rt) return {};
  Vector2 size = rt->sizeDelta;
  // Puts the pivot at the origin: size 200x100 with pivot (0.5, 0.5) starts at (-100, -50).
  return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
}

Vector3 Canvas::CanvasToWorld(Vector2 p) const {
  if (IsScreenSpace()) {
    float s = ScaleFactor();
    return {p.x * s, p.y * s, 0.0f};
  }
  return GetTransform().TransformPoint({p.x, p.y, 0.0f});
}

Vector2 Canvas::WorldToCanvas(Vector3 w) const {
  if (IsScreenSpace()) {
    float s = ScaleFactor();
    return {w.x / s, w.y / s};
  }
  Vector3 local = GetTransform().InverseTransformPoint(w);
  return {local.x, local.y};
}

Canvas* Canvas::RootCanvasOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    // No early exit: each higher canvas replaces the last, leaving the top-most.
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  }
  return root;
}

}  // namespace engine
