/*
 * Rebuilds a direction from the camera's flattened right and forward axes plus world up, then
 * restores its original length.
 */
#include "game/presentation/CameraExtension.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace {

// Dropping y shortens a tilted axis, so it is normalized again: (0, -0.6, 0.8) becomes (0, 0, 1).
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0.0f, v.z).Normalized(); }

}  // namespace

engine::Vector3 CameraExtension::AlignDirection(const engine::Camera& camera, engine::Vector3 worldDirection) {
  const engine::Transform& transform = camera.GetTransform();
  engine::Vector3 right = Flat(transform.Right());
  engine::Vector3 forward = Flat(transform.Forward());
  engine::Vector3 aligned =
      engine::Vector3::Up() * worldDirection.y + right * worldDirection.x + forward * worldDirection.z;
  return aligned.Normalized() * worldDirection.Magnitude();
}
