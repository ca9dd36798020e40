/*
 * Captures a transform's pose or builds a partial one, and writes it back part by part.
 * Constructors fill the parts they are not given with a marker, and ApplyTo skips a part that
 * holds it.
 */
#include "framework/pool/TransformData.h"

#include <limits>

#include "engine/core/Transform.h"

namespace Core::Pool {

using engine::Vector3;

Vector3 TransformData::Marker() {
  // Minus infinity compares equal to itself, which NaN would not, and it leaves zero and negative
  // coordinates usable as real values.
  constexpr float m = -std::numeric_limits<float>::infinity();
  return {m, m, m};
}

bool TransformData::IsMarker(Vector3 v) { return v == Marker(); }

TransformData::TransformData() : position_(Marker()), rotation_(Marker()), scale_(Marker()) {}

TransformData::TransformData(const engine::Transform& transform)
    : position_(transform.Position()), rotation_(transform.EulerAngles()), scale_(transform.LocalScale()) {}

TransformData::TransformData(Vector3 position) : position_(position), rotation_(Marker()), scale_(Marker()) {}

TransformData::TransformData(Vector3 position, Vector3 rotation)
    : position_(position), rotation_(rotation), scale_(Marker()) {}

// One number gives a uniform scale: 2 becomes (2, 2, 2), while the rotation stays as the transform
// has it.
TransformData::TransformData(Vector3 position, float scale)
    : position_(position), rotation_(Marker()), scale_(scale, scale, scale) {}

TransformData::TransformData(Vector3 position, Vector3 rotation, float scale)
    : position_(position), rotation_(rotation), scale_(scale, scale, scale) {}

TransformData::TransformData(Vector3 position, Vector3 rotation, Vector3 scale)
    : position_(position), rotation_(rotation), scale_(scale) {}

void TransformData::ApplyTo(engine::Transform& transform) const {
  if (!IsMarker(position_)) transform.SetPosition(position_);
  if (!IsMarker(rotation_)) transform.SetEulerAngles(rotation_);
  if (!IsMarker(scale_)) transform.SetLocalScale(scale_);
}

}  // namespace Core::Pool
