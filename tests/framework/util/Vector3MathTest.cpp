/*
 * Checks component-wise products, the approximate comparison, which tests the squared distance
 * against the gap, and unit directions between two points.
 */
#include "framework/util/Vector3Math.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Vector3MathTest, MultIsComponentWise) {
  EXPECT_EQ(Vector3Math::Mult(Vector2{2, -3}, Vector2{4, 0.5f}), (Vector2{8, -1.5f}));
  EXPECT_EQ(Vector3Math::Mult(Vector3{1, 2, 3}, Vector3{-1, 0, 4}), (Vector3{-1, 0, 12}));
}

TEST(Vector3MathTest, CompareApproximatelyIsStrictlyBelowTheSquaredGap) {
  struct Case {
    Vector3 a, b;
    float gap;
    bool expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 0.01f, true},
      {{0, 0, 0}, {0.05f, 0, 0}, 0.01f, true},    // 0.0025 < 0.01
      {{0, 0, 0}, {0.5f, 0, 0}, 0.25f, false},    // 0.25 is not below 0.25
      {{1, 1, 1}, {1, 1.2f, 1}, 0.01f, false},    // distance 0.2 > sqrt(0.01)
      {{0, 0, 0}, {0, 0, 0}, 0.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vector3Math::CompareApproximately(c.a, c.b, c.gap), c.expected) << c.b.x << " " << c.b.y;
    // The same rows serve the 2D overload, because z is equal in both points of every row and adds
    // nothing to the distance.
    EXPECT_EQ(Vector3Math::CompareApproximately(Vector2{c.a.x, c.a.y}, Vector2{c.b.x, c.b.y}, c.gap), c.expected);
  }
}

TEST(Vector3MathTest, DirectionIsAUnitVectorTowardTheTarget) {
  // The offset is (3, 4, 0) with length 5, which gives 0.6 and 0.8.
  Vector3 d = Vector3Math::Direction({1, 2, 3}, {4, 6, 3});
  EXPECT_NEAR(d.x, 0.6f, 1e-6f);
  EXPECT_NEAR(d.y, 0.8f, 1e-6f);
  EXPECT_NEAR(d.z, 0.0f, 1e-6f);
  // Equal points have no direction; the result is zero rather than a division by zero length.
  EXPECT_EQ(Vector3Math::Direction({1, 1, 1}, {1, 1, 1}), Vector3::Zero());
}

}  // namespace
