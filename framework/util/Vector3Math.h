#pragma once
// Small vector helpers.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class Vector3Math {
 public:
  // Component-wise product.
  static engine::Vector2 Mult(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static engine::Vector3 Mult(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

  // True when the squared distance between a and b is strictly below `gap` (so `gap` is a
  // squared distance: 0.01 accepts points closer than 0.1).
  static bool CompareApproximately(engine::Vector2 a, engine::Vector2 b, float gap) {
    return (a - b).SqrMagnitude() < gap;
  }
  static bool CompareApproximately(engine::Vector3 a, engine::Vector3 b, float gap) {
    return (a - b).SqrMagnitude() < gap;
  }

  // Unit vector from `pos` toward `target`; the zero vector when the two (nearly) coincide.
  static engine::Vector3 Direction(engine::Vector3 pos, engine::Vector3 target) { return (target - pos).Normalized(); }
};
