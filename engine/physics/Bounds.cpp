/*
 * Axis-aligned box operations that work on corners: each test or growth derives min and max from
 * centre and extents, and growth stores the result back through SetMinMax.
 */
#include "engine/physics/Bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  // Extents come first because the centre is built from them: 0 to 4 gives extent 2, centre 2.
  // Corners are not sorted.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
  Vector3 lo = Min();
  Vector3 hi = Max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 a0 = Min(), a1 = Max();
  Vector3 b0 = other.Min(), b1 = other.Max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
         a1.z >= b0.z;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

}  // namespace engine
