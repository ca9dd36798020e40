/*
 * Turns a UiQuad into triangles appended to a caller's buffer. AppendFillTriangles picks the path:
 * an empty fill adds nothing, a partial radial fill goes through RadialSweep and a fan of
 * RayToEdge points, and the rest becomes the two triangles of LinearFillRect. Angles are radians
 * counter-clockwise from +x with y up, so a clockwise fill runs towards smaller angles.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

void RectTriangles(const Rect& r, std::vector<Vector2>& out) {
  Vector2 a{r.x, r.y}, b{r.x + r.width, r.y}, c{r.x + r.width, r.y + r.height}, d{r.x, r.y + r.height};
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The point where a ray from `centre` at `angle` (radians, counter-clockwise from +x) leaves r.
Vector2 RayToEdge(const Rect& r, Vector2 centre, float angle) {
  Vector2 dir{std::cos(angle), std::sin(angle)};
  float t = 1e30f;
  // Components within 1e-6 of zero count as parallel to that pair of edges. For a half turn from
  // the Left edge the start ray has dir.x of about -4e-8, and dividing the zero distance to the
  // left edge by it would pin the point to the centre.
  if (dir.x > 1e-6f) t = std::min(t, (r.x + r.width - centre.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (r.x - centre.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (r.y + r.height - centre.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (r.y - centre.y) / dir.y);
  if (t > 1e29f) t = 0.0f;
  return {centre.x + dir.x * t, centre.y + dir.y * t};
}

struct Sweep {
  Vector2 centre;
  float start = 0.0f;  // radians
  float range = 0.0f;  // radians, full fill
};

// Picks the fan's pivot, first angle and full range; fillAmount is applied later, in
// RadialTriangles. A corner's quarter turn starts on one of its two edges: TopLeft clockwise
// starts at 0 (along the top) and ends at -pi/2 (down the left side).
Sweep RadialSweep(const UiQuad& q) {
  const Rect& r = q.rect;
  Sweep s;
  if (q.fillMethod == FillMethod::Radial90) {
    s.range = kPi * 0.5f;
    switch (q.fillOrigin) {
      case FillOrigin::TopLeft: s.centre = {r.x, r.y + r.height}; s.start = q.fillClockwise ? 0.0f : -kPi * 0.5f; break;
      case FillOrigin::TopRight: s.centre = {r.x + r.width, r.y + r.height}; s.start = q.fillClockwise ? -kPi * 0.5f : -kPi; break;
      case FillOrigin::BottomRight: s.centre = {r.x + r.width, r.y}; s.start = q.fillClockwise ? kPi : kPi * 0.5f; break;
      default: s.centre = {r.x, r.y}; s.start = q.fillClockwise ? kPi * 0.5f : 0.0f; break;
    }
    return s;
  }
  float edgeAngle = -kPi * 0.5f;  // the origin side, seen from the centre
  Vector2 edgeMiddle{r.x + r.width * 0.5f, r.y};
  switch (q.fillOrigin) {
    case FillOrigin::Left: edgeAngle = kPi; edgeMiddle = {r.x, r.y + r.height * 0.5f}; break;
    case FillOrigin::Top: edgeAngle = kPi * 0.5f; edgeMiddle = {r.x + r.width * 0.5f, r.y + r.height}; break;
    case FillOrigin::Right: edgeAngle = 0.0f; edgeMiddle = {r.x + r.width, r.y + r.height * 0.5f}; break;
    default: break;
  }
  if (q.fillMethod == FillMethod::Radial360) {
    s.centre = r.Center();
    s.start = edgeAngle;
    s.range = 2.0f * kPi;
  } else {
    s.centre = edgeMiddle;
    // Starts along the origin edge and sweeps across the rect. Bottom clockwise starts at -pi/2 -
    // pi/2 = -pi, pointing left, then passes up and ends pointing right.
    s.start = edgeAngle + (q.fillClockwise ? -kPi * 0.5f : kPi * 0.5f);
    s.range = kPi;
  }
  return s;
}

// Emits centre, previous and next for each step, so the winding follows the fill direction:
// clockwise fills give clockwise triangles, while RectTriangles winds counter-clockwise.
void RadialTriangles(const UiQuad& q, std::vector<Vector2>& out) {
  Sweep s = RadialSweep(q);
  float direction = q.fillClockwise ? -1.0f : 1.0f;
  float sweep = s.range * q.fillAmount;
  // A full turn gets 48 steps and smaller sweeps a share, rounded up: a tenth of a quarter turn is
  // 48 * 0.025 = 1.2, so 2 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(48.0f * sweep / (2.0f * kPi))));
  Vector2 previous = RayToEdge(q.rect, s.centre, s.start);
  for (int i = 1; i <= steps; ++i) {
    float angle = s.start + direction * sweep * static_cast<float>(i) / static_cast<float>(steps);
    Vector2 next = RayToEdge(q.rect, s.centre, angle);
    out.insert(out.end(), {s.centre, previous, next});
    previous = next;
  }
}

}  // namespace

Rect LinearFillRect(const UiQuad& q) {
  Rect r = q.rect;
  if (!q.filled) return r;
  float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
  if (q.fillMethod == FillMethod::Horizontal) {
    float w = r.width * f;
    // A right origin keeps the right edge fixed: width 100 at 0.25 leaves 25 wide, shifted by 75.
    if (q.fillOrigin == FillOrigin::Right) r.x += r.width - w;
    r.width = w;
  } else if (q.fillMethod == FillMethod::Vertical) {
    float h = r.height * f;
    if (q.fillOrigin == FillOrigin::Top) r.y += r.height - h;
    r.height = h;
  }
  return r;
}

std::vector<Vector2> FillTriangles(const UiQuad& quad) {
  std::vector<Vector2> out;
  AppendFillTriangles(quad, out);
  return out;
}

void AppendFillTriangles(const UiQuad& quad, std::vector<Vector2>& out) {
  // Written as a negated comparison so that a NaN amount also draws nothing.
  if (quad.filled && !(quad.fillAmount > 0.0f)) return;
  bool radial = quad.filled && quad.fillMethod != FillMethod::Horizontal && quad.fillMethod != FillMethod::Vertical;
  // A full radial fill takes the rectangle path, where LinearFillRect returns the rect unchanged
  // for radial methods.
  if (radial && quad.fillAmount < 1.0f) {
    RadialTriangles(quad, out);
  } else {
    RectTriangles(LinearFillRect(quad), out);
  }
}

}  // namespace engine
