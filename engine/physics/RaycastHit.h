#pragma once
// RaycastHit: what a ray cast found. `collider` is a weak handle (null once the collider is
// gone); point and normal are world space, distance is along the ray from its origin.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0.0f;
};

}  // namespace engine
