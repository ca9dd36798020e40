#pragma once
// OrientedBox: a box in world space with its own orthonormal axes, the shape every collider
// presents to the queries. Offers the world bounds that enclose it, the box-box overlap
// test (separating axes) and the ray test. Pure geometry: no colliders, layers or scene.
//
// Overlap is strict: two boxes overlap only when they interpenetrate by more than
// ContactTolerance along every separating axis, so boxes that share a face, an edge or a
// corner do not overlap, and neither do boxes closer than the tolerance to touching.
// A box with zero extent on an axis (a flat panel) is a valid shape for both tests.

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

struct OrientedBox {
  // World units: the float error of poses built from rotations is well below this.
  static constexpr float ContactTolerance = 1e-4f;

  Vector3 center{};
  std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 halfExtents{};

  OrientedBox() = default;
  // Axes are the rotation's right, up and forward; negative half extents count as positive.
  OrientedBox(Vector3 center_, Vector3 halfExtents_, Quaternion rotation);

  // The smallest axis-aligned box that holds this one.
  Bounds ToBounds() const;

  static bool Overlaps(const OrientedBox& a, const OrientedBox& b);

  // Distance along the ray to the first face the ray enters, within [0, maxDistance], and
  // that face's outward normal. A ray that starts inside the box does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

}  // namespace engine
