#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::Of(const Matrix4x4& m) {
  // A clip-space bound -w <= x is row3 + row0 >= 0 for the world point, and so on.
  Frustum f;
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      float* plane = f.planes[axis * 2 + side];
      const float sign = side == 0 ? 1.0f : -1.0f;
      for (int c = 0; c < 4; ++c) plane[c] = m(3, c) + sign * m(axis, c);
    }
  }
  return f;
}

bool Frustum::MayContain(Vector3 centre, Vector3 halfExtents) const {
  for (const float* p : planes) {
    const float atCentre = p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3];
    const float reach = std::abs(p[0]) * halfExtents.x + std::abs(p[1]) * halfExtents.y + std::abs(p[2]) * halfExtents.z;
    // The margin covers the rounding of both sums, relative to the terms' size.
    const float margin = 1e-4f * (std::abs(atCentre) + reach + std::abs(p[3])) + 1e-6f;
    if (atCentre + reach < -margin) return false;
  }
  return true;
}

}  // namespace engine
