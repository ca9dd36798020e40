#pragma once
// Frustum: the visible volume of a view-projection matrix (clip space -w..w on x, y and z) as
// six world-space planes, for dropping boxes the camera cannot see before they are drawn.
// The test is conservative: a box it drops lies wholly outside one plane (with a margin for
// rounding), so nothing it drops could have reached a pixel; a box it keeps may still be
// unseen (outside near a corner of the volume, or hidden).

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Frustum {
  // a x + b y + c z + d >= 0 inside; left, right, bottom, top, near, far.
  float planes[6][4] = {};

  static Frustum Of(const Matrix4x4& viewProjection);

  // Whether an axis-aligned world box (centre, half extents >= 0, world units) may be seen.
  bool MayContain(Vector3 centre, Vector3 halfExtents) const;
};

}  // namespace engine
