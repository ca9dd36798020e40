/*
 * Turns a draw list's quads, text runs and rings into one flat array of triangle vertices.
 * BuildUiVertices empties the array and appends elements in list order, so that order is also the
 * order in which they are drawn. The Append functions fill a model vertex with what is common to
 * the element, then copy it for each corner and set only position and u, v. The shape parameters
 * describe the true edge, while shadow and ring triangles reach past it to leave room for
 * smoothing.
 */
#include "engine/render/UiVertices.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FillGeometry.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFringe = 1.0f;  // pixels a shape's triangles reach past its edge, for smoothing

UiVertex Corner(Vector2 p, Vector2 centre, Color color, UiShape kind) {
  UiVertex v;
  v.x = p.x;
  v.y = p.y;
  v.u = p.x - centre.x;
  v.v = p.y - centre.y;
  v.SetColor(color);
  v.kind = static_cast<float>(kind);
  return v;
}

void AppendRect(const Rect& r, const UiVertex& model, Vector2 centre, std::vector<UiVertex>& out) {
  const Vector2 corners[6] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height},
                              {r.x, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  for (Vector2 p : corners) {
    UiVertex v = model;
    v.x = p.x;
    v.y = p.y;
    v.u = p.x - centre.x;
    v.v = p.y - centre.y;
    out.push_back(v);
  }
}

// The shadow is the image's shape moved by the offset and spread over its softness; a
// filled image casts none (its fill would not match the shadow's whole shape).
void AppendShadow(const UiQuad& q, std::vector<UiVertex>& out) {
  const ImageLook& look = q.look;
  if (q.filled || !(look.shadowColor.a > 0.0f)) return;
  // With neither softness nor offset the shadow would lie exactly under the image's own shape.
  if (look.shadowSoftness <= 0.0f && look.shadowOffset.x == 0.0f && look.shadowOffset.y == 0.0f) return;
  const float soft = std::max(look.shadowSoftness, 0.0f);
  const Vector2 centre{q.rect.Center().x + look.shadowOffset.x, q.rect.Center().y + look.shadowOffset.y};
  UiVertex model = Corner(centre, centre, look.shadowColor, UiShape::Shadow);
  model.shape[0] = q.rect.width * 0.5f;
  model.shape[1] = q.rect.height * 0.5f;
  model.shape[2] = look.cornerRadius;
  model.shape[3] = soft;
  const float reach = soft + kFringe;
  // The area grows by the reach on both sides while shape keeps the true half size: a width of 100
  // and softness 8 give a reach of 9 and an area 118 wide around a half width of 50.
  const Rect area{centre.x - model.shape[0] - reach, centre.y - model.shape[1] - reach, q.rect.width + 2.0f * reach,
                  q.rect.height + 2.0f * reach};
  AppendRect(area, model, centre, out);
}

}  // namespace

void UiVertex::Pack(Color c, std::uint8_t out[4]) {
  const float channels[4] = {c.r, c.g, c.b, c.a};
  // Adding 0.5 before the cast rounds to nearest instead of truncating: 0.5 becomes 128, and 1.0
  // gives 255.5, which still fits as 255.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool HasShape(const ImageLook& look) {
  // An outline counts only with both width and opacity, and a gradient of exactly 1.0 changes
  // nothing; a shadow is left out because it has vertices of its own.
  return look.cornerRadius > 0.0f || (look.outlineWidth > 0.0f && look.outlineColor.a > 0.0f) || look.gradient != 1.0f;
}

void AppendQuadVertices(const UiQuad& q, std::vector<UiVertex>& out, UiVertexScratch& scratch) {
  AppendShadow(q, out);
  scratch.fill.clear();
  AppendFillTriangles(q, scratch.fill);
  const Vector2 centre = q.rect.Center();
  const bool shaped = HasShape(q.look);
  UiVertex model = Corner(centre, centre, q.color, shaped ? UiShape::Box : UiShape::Solid);
  if (shaped) {
    model.shape[0] = q.rect.width * 0.5f;
    model.shape[1] = q.rect.height * 0.5f;
    model.shape[2] = q.look.cornerRadius;
    model.SetOutlineColor(q.look.outlineColor);
    model.outlineWidth = q.look.outlineWidth;
    model.gradient = q.look.gradient;
  }
  for (Vector2 p : scratch.fill) {
    UiVertex v = model;
    v.x = p.x;
    v.y = p.y;
    v.u = p.x - centre.x;
    v.v = p.y - centre.y;
    out.push_back(v);
  }
}

void AppendTextVertices(const TextRun& t, FontAtlas& font, std::vector<UiVertex>& out, UiVertexScratch& scratch) {
  scratch.glyphs.clear();
  font.Layout(t.text, t.font, t.pixelSize, t.rect, t.alignment, scratch.glyphs);
  UiVertex model;
  model.SetColor(t.color);
  model.kind = static_cast<float>(UiShape::Glyph);
  model.shape[0] = t.pixelSize / FontAtlas::kBakedPixels;
  // The distance field reaches kSpread atlas pixels past the outline; one is kept for smoothing.
  const float widest = static_cast<float>(FontAtlas::kSpread - 1) * model.shape[0];
  if (t.outlineWidth > 0.0f && t.outlineColor.a > 0.0f) {
    // Text 24 pixels high has a scale of 0.5, so its outline stops at 3.5 pixels.
    model.outlineWidth = std::min(t.outlineWidth, widest);
    model.SetOutlineColor(t.outlineColor);
  }
  for (const GlyphQuad& g : scratch.glyphs) {
    const float corners[6][4] = {{g.x0, g.y0, g.u0, g.v0}, {g.x1, g.y0, g.u1, g.v0}, {g.x1, g.y1, g.u1, g.v1},
                                 {g.x0, g.y0, g.u0, g.v0}, {g.x1, g.y1, g.u1, g.v1}, {g.x0, g.y1, g.u0, g.v1}};
    for (const auto& c : corners) {
      UiVertex v = model;
      v.x = c[0];
      v.y = c[1];
      v.u = c[2];
      v.v = c[3];
      out.push_back(v);
    }
  }
}

int RingSteps(float outerRadius, float spanDegrees) {
  // A step of at most 6 degrees, and of at most 24 pixels along the arc on a large ring.
  const float span = std::clamp(spanDegrees, 0.0f, 360.0f);
  // A full ring of radius 100 takes 60 steps by angle, one of radius 400 takes 105 by arc length.
  // The minimum of 1 keeps AppendRingVertices from dividing by zero.
  const float byAngle = span / 6.0f;
  const float byLength = outerRadius * span * kPi / 180.0f / 24.0f;
  return std::clamp(static_cast<int>(std::ceil(std::max(byAngle, byLength))), 1, 256);
}

void AppendRingVertices(const UiRing& ring, std::vector<UiVertex>& out) {
  if (!(ring.outerRadius > 0.0f) || !(ring.endDegrees > ring.startDegrees)) return;
  // A sweep past a full turn, such as 0 to 720 degrees, is cut to one turn so that no triangles
  // overlap and blend twice.
  const bool whole = ring.endDegrees - ring.startDegrees >= 360.0f;
  float start = ring.startDegrees * kPi / 180.0f;
  float end = whole ? start + 2.0f * kPi : ring.endDegrees * kPi / 180.0f;
  UiVertex model = Corner(ring.centre, ring.centre, ring.color, UiShape::Ring);
  model.shape[0] = ring.outerRadius;
  model.shape[1] = std::clamp(ring.innerRadius, 0.0f, ring.outerRadius);
  // The angles are stored before the widening below, so the shape keeps its true ends while only
  // the triangles grow.
  model.shape[2] = start;
  model.shape[3] = end;
  if (ring.outlineWidth > 0.0f && ring.outlineColor.a > 0.0f) {
    model.outlineWidth = ring.outlineWidth;
    model.SetOutlineColor(ring.outlineColor);
  }
  // The triangles cover the sector with a fringe for smoothing: the angles widened by a
  // fringe at the outer edge, the outer corners pushed out so that every chord clears it.
  if (!whole) {
    // A fringe in pixels divided by the radius is an angle in radians: 0.02 at radius 50. The cap
    // takes effect below radius 10.
    const float widen = std::min(kFringe / ring.outerRadius, 0.1f);
    start -= widen;
    end += widen;
  }
  const int steps = RingSteps(ring.outerRadius, (end - start) * 180.0f / kPi);
  const float step = (end - start) / static_cast<float>(steps);
  // A chord's midpoint lies at its corners' radius times the cosine of half the step, so dividing
  // by it puts the midpoint at the outer radius plus the fringe.
  const float outer = (ring.outerRadius + kFringe) / std::cos(step * 0.5f);
  const float inner = std::max(0.0f, model.shape[1] - kFringe);
  auto at = [&](float radius, float angle) {
    UiVertex v = model;
    v.u = radius * std::sin(angle);
    v.v = radius * std::cos(angle);
    v.x = ring.centre.x + v.u;
    v.y = ring.centre.y + v.v;
    return v;
  };
  for (int i = 0; i < steps; ++i) {
    const float a0 = start + step * static_cast<float>(i);
    const float a1 = a0 + step;
    const UiVertex o0 = at(outer, a0), o1 = at(outer, a1), i0 = at(inner, a0), i1 = at(inner, a1);
    out.insert(out.end(), {i0, o0, o1});
    // With an inner radius of 0, i0 and i1 are both the centre and this triangle would have no
    // area.
    if (inner > 0.0f) out.insert(out.end(), {i0, o1, i1});
  }
}

void BuildUiVertices(const DrawList& list, FontAtlas& font, std::vector<UiVertex>& out, UiVertexScratch& scratch) {
  out.clear();
  for (const UiElement& e : list.ui) {
    const auto index = static_cast<std::size_t>(e.index);
    switch (e.kind) {
      case UiElement::Kind::Quad: AppendQuadVertices(list.quads[index], out, scratch); break;
      case UiElement::Kind::Text: AppendTextVertices(list.texts[index], font, out, scratch); break;
      case UiElement::Kind::Ring: AppendRingVertices(list.rings[index], out); break;
    }
  }
}

}  // namespace engine
