#pragma once
// Ray: a half-line from an origin along a direction, in world units. The direction is
// stored normalised, so distances along a ray are world distances. A ray built from a zero
// direction has a zero direction and hits nothing. Making rays from screen points is the
// camera's business, not this header's.

#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{};

  constexpr Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
