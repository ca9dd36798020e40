#pragma once
// TransformData: a pose to apply to a transform. Position is a world position, Rotation world
// Euler angles in degrees, Scale a local scale. A component vector equal to Marker() in all
// three components (exactly minus infinity) leaves that part of the pose unchanged.

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace Core::Pool {

class TransformData {
 public:
  static engine::Vector3 Marker();
  static bool IsMarker(engine::Vector3 v);

  // Leaves the whole pose unchanged.
  TransformData();
  // The transform's world position, world Euler angles and local scale.
  explicit TransformData(const engine::Transform& transform);
  explicit TransformData(engine::Vector3 position);
  TransformData(engine::Vector3 position, engine::Vector3 rotation);
  TransformData(engine::Vector3 position, float scale);
  TransformData(engine::Vector3 position, engine::Vector3 rotation, float scale);
  TransformData(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale);

  engine::Vector3 Position() const { return position_; }
  void SetPosition(engine::Vector3 v) { position_ = v; }
  engine::Vector3 Rotation() const { return rotation_; }
  void SetRotation(engine::Vector3 v) { rotation_ = v; }
  engine::Vector3 Scale() const { return scale_; }
  void SetScale(engine::Vector3 v) { scale_ = v; }

  // World position, then world rotation, then local scale, each unless it is the marker.
  void ApplyTo(engine::Transform& transform) const;

 private:
  engine::Vector3 position_;
  engine::Vector3 rotation_;
  engine::Vector3 scale_;
};

}  // namespace Core::Pool
