#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/UiVertices.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

UiShape KindOf(const UiVertex& v) { return static_cast<UiShape>(static_cast<int>(v.kind)); }

std::vector<UiVertex> QuadVertices(const UiQuad& q) {
  std::vector<UiVertex> out;
  UiVertexScratch scratch;
  AppendQuadVertices(q, out, scratch);
  return out;
}

UiQuad Panel() {
  UiQuad q;
  q.rect = {100, 200, 300, 120};
  q.color = {0.2f, 0.4f, 0.8f, 1};
  q.look.cornerRadius = 24;
  q.look.outlineWidth = 4;
  q.look.outlineColor = Color::White();
  q.look.gradient = 0.7f;
  return q;
}

TEST(UiVerticesTest, APlainImageIsASolidRectangle) {
  UiQuad q;
  q.rect = {10, 20, 30, 40};
  const std::vector<UiVertex> v = QuadVertices(q);
  ASSERT_EQ(v.size(), 6u);
  for (const UiVertex& corner : v) EXPECT_EQ(KindOf(corner), UiShape::Solid);
  EXPECT_FALSE(HasShape(q.look));
}

// Every corner of a shaped image knows where it lies from the shape's centre and the shape's
// half size, corner radius, outline and gradient, so the shader cuts the rounded rectangle.
TEST(UiVerticesTest, ALookedImageCarriesItsShapeToEveryCorner) {
  const UiQuad q = Panel();
  const std::vector<UiVertex> v = QuadVertices(q);
  ASSERT_EQ(v.size(), 6u);
  for (const UiVertex& corner : v) {
    EXPECT_EQ(KindOf(corner), UiShape::Box);
    EXPECT_FLOAT_EQ(corner.u, corner.x - 250.0f);
    EXPECT_FLOAT_EQ(corner.v, corner.y - 260.0f);
    EXPECT_FLOAT_EQ(corner.shape[0], 150.0f);
    EXPECT_FLOAT_EQ(corner.shape[1], 60.0f);
    EXPECT_FLOAT_EQ(corner.shape[2], 24.0f);
    EXPECT_FLOAT_EQ(corner.outlineWidth, 4.0f);
    EXPECT_FLOAT_EQ(corner.gradient, 0.7f);
  }
}

// The shadow comes first (drawn below), is the image's shape moved by the offset, and its
// triangles reach past the shape by the softness.
TEST(UiVerticesTest, AShadowIsDrawnFirstMovedAndSpread) {
  UiQuad q = Panel();
  q.look.shadowOffset = {0, -10};
  q.look.shadowSoftness = 12;
  q.look.shadowColor = {0, 0, 0, 0.4f};
  const std::vector<UiVertex> v = QuadVertices(q);
  ASSERT_EQ(v.size(), 12u);
  float left = 1e9f, bottom = 1e9f;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(KindOf(v[i]), UiShape::Shadow);
    EXPECT_FLOAT_EQ(v[i].v, v[i].y - 250.0f);  // centre moved down by 10
    EXPECT_FLOAT_EQ(v[i].shape[3], 12.0f);
    left = std::min(left, v[i].x);
    bottom = std::min(bottom, v[i].y);
  }
  EXPECT_LE(left, 100.0f - 12.0f);
  EXPECT_LE(bottom, 190.0f - 12.0f);
  EXPECT_EQ(KindOf(v[6]), UiShape::Box);
  // A filled image casts no shadow; a clear shadow colour draws none.
  UiQuad bar = q;
  bar.filled = true;
  bar.fillAmount = 0.5f;
  EXPECT_EQ(QuadVertices(bar).size(), 6u);
  q.look.shadowColor = Color::Clear();
  EXPECT_EQ(QuadVertices(q).size(), 6u);
}

// A fill's triangles keep the whole image's shape: the bar's end and a radial fill are cut by
// the rounded rectangle they fill, never by a shape of their own.
TEST(UiVerticesTest, FillsAreCutByTheWholeImagesShape) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
  };
  for (const Case& c : {Case{FillMethod::Horizontal, FillOrigin::Left}, Case{FillMethod::Vertical, FillOrigin::Top},
                        Case{FillMethod::Radial360, FillOrigin::Top}, Case{FillMethod::Radial90, FillOrigin::BottomLeft}}) {
    UiQuad q = Panel();
    q.filled = true;
    q.fillMethod = c.method;
    q.fillOrigin = c.origin;
    q.fillAmount = 0.4f;
    const std::vector<UiVertex> v = QuadVertices(q);
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % 3, 0u);
    for (const UiVertex& corner : v) {
      EXPECT_EQ(KindOf(corner), UiShape::Box);
      EXPECT_FLOAT_EQ(corner.shape[0], 150.0f);
      EXPECT_FLOAT_EQ(corner.shape[1], 60.0f);
      EXPECT_FLOAT_EQ(corner.u, corner.x - 250.0f);
      EXPECT_GE(corner.x, 100.0f - 1e-3f);
      EXPECT_LE(corner.x, 400.0f + 1e-3f);
    }
  }
}

// The triangles cover the whole sector: every chord of the outer edge clears the outer
// radius, the inner corners lie inside the inner radius and the angles reach past the ends.
TEST(UiVerticesTest, RingTrianglesCoverTheSectorAtAnySize) {
  for (float radius : {20.0f, 150.0f, 585.0f}) {
    UiRing ring;
    ring.centre = {500, 600};
    ring.outerRadius = radius;
    ring.innerRadius = radius * 0.55f;
    ring.startDegrees = -90;
    ring.endDegrees = -18;
    ring.outlineWidth = 3;
    ring.outlineColor = Color::White();
    std::vector<UiVertex> v;
    AppendRingVertices(ring, v);
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % 6, 0u);  // two triangles a step
    float first = 1e9f, last = -1e9f;
    for (std::size_t i = 0; i < v.size(); i += 6) {
      const UiVertex& inner = v[i];
      const UiVertex& outerA = v[i + 1];
      const UiVertex& outerB = v[i + 2];
      EXPECT_LE(std::hypot(inner.u, inner.v), ring.innerRadius + 1e-3f);
      const float chordMiddle = std::hypot((outerA.u + outerB.u) * 0.5f, (outerA.v + outerB.v) * 0.5f);
      EXPECT_GE(chordMiddle, radius) << radius;
      // A chord lies within a few pixels of the edge it covers: no coarse facets.
      EXPECT_LE(chordMiddle - radius, 2.5f) << radius;
      first = std::min(first, std::atan2(outerA.u, outerA.v));
      last = std::max(last, std::atan2(outerB.u, outerB.v));
    }
    EXPECT_LT(first, -kPi * 0.5f);
    EXPECT_GT(last, -kPi * 0.1f);
    EXPECT_EQ(KindOf(v[0]), UiShape::Ring);
    EXPECT_FLOAT_EQ(v[0].shape[0], radius);
    EXPECT_FLOAT_EQ(v[0].shape[2], -kPi * 0.5f);
    EXPECT_FLOAT_EQ(v[0].outlineWidth, 3.0f);
  }
}

TEST(UiVerticesTest, AWholeRingAndAPieSliceAndNothing) {
  UiRing ring;
  ring.outerRadius = 100;
  ring.innerRadius = 0;
  ring.startDegrees = 0;
  ring.endDegrees = 90;
  std::vector<UiVertex> pie;
  AppendRingVertices(ring, pie);
  ASSERT_FALSE(pie.empty());
  EXPECT_EQ(pie.size() % 3, 0u);
  for (std::size_t i = 0; i < pie.size(); i += 3) EXPECT_FLOAT_EQ(std::hypot(pie[i].u, pie[i].v), 0.0f);

  ring.innerRadius = 60;
  ring.endDegrees = 400;
  std::vector<UiVertex> whole;
  AppendRingVertices(ring, whole);
  EXPECT_NEAR(whole[0].shape[3] - whole[0].shape[2], 2.0f * kPi, 1e-5f);

  std::vector<UiVertex> none;
  ring.endDegrees = ring.startDegrees;
  AppendRingVertices(ring, none);
  ring.endDegrees = 90;
  ring.outerRadius = 0;
  AppendRingVertices(ring, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
