/*
 * Reads a position and Euler angles from a transform and writes them back; the scene object
 * overloads just pass their transform on.
 */
#include "game/ships/Spot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

Spot::Spot(const engine::Transform& object) : Position(object.Position()), Rotation(object.EulerAngles()) {}

Spot::Spot(const engine::SceneObject& object) : Spot(object.GetTransform()) {}

void Spot::Apply(engine::Transform& object) const {
  object.SetPosition(Position);
  object.SetEulerAngles(Rotation);
}

void Spot::Apply(engine::SceneObject& object) const { Apply(object.GetTransform()); }
