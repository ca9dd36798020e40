#pragma once
// Spot: a place and heading for a ship to sail to. Position is a world position, Rotation
// world Euler angles in degrees. A plain value.

#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class Spot {
 public:
  Spot(engine::Vector3 pos, engine::Vector3 rot) : Position(pos), Rotation(rot) {}
  // The object's current world position and world Euler angles.
  explicit Spot(const engine::Transform& object);
  explicit Spot(const engine::SceneObject& object);

  // Sets the object's world position and world Euler angles from the spot.
  void Apply(engine::Transform& object) const;
  void Apply(engine::SceneObject& object) const;

  engine::Vector3 Position;
  engine::Vector3 Rotation;
};
