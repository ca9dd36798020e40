#pragma once
// Bounds: an axis-aligned box in world units, stored as centre and extents (half the size).
// Offers the corner points, containment and intersection tests (both inclusive of the
// faces: a point on a face is contained, boxes sharing a face intersect) and growing to
// include points. It does not test oriented boxes: Physics::OverlapBox does that.

#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  constexpr Bounds() = default;
  // `size` is the full edge lengths; extents are half of it.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  static Bounds FromMinMax(Vector3 min, Vector3 max);

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  void SetMinMax(Vector3 min, Vector3 max);

  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box so that it contains the point (or the other box).
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
