/*
 * Carries a collider's local box into world space and keeps the collider registered while it is
 * enabled. WorldBox asks the subclass for its box, walks the transform chain once for point,
 * rotation and scale, and WorldBounds encloses the result.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {

namespace {

struct WorldPose {
  Vector3 point;
  Quaternion rotation;
  Vector3 scale;
};

// Quaternion times vector, as Quaternion::operator* computes it, kept inline for the walk.
Vector3 Rotate(Quaternion q, Vector3 v) {
  Vector3 u{q.x, q.y, q.z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  // This form holds for unit quaternions; a 90 degree turn about y takes (0, 0, 1) to (1, 0, 0).
  return v + t * q.w + Vector3::Cross(u, t);
}

// One walk up the parent chain, composing exactly as Transform::TransformPoint,
// Rotation and LossyScale do.
WorldPose PoseOf(const Transform& leaf, Vector3 localPoint) {
  WorldPose pose{localPoint, Quaternion::Identity(), Vector3::One()};
  for (const Transform* t = &leaf; t; t = t->Parent()) {
    // Scale, then rotate, then translate, from the leaf outward: a point at x = 1 under scale 2
    // and position 5 lands at 7.
    pose.point = t->LocalPosition() + Rotate(t->LocalRotation(), Vector3::Scale(t->LocalScale(), pose.point));
    // The parent's rotation goes on the left, since it applies after the child's.
    pose.rotation = t->LocalRotation() * pose.rotation;
    pose.scale = Vector3::Scale(t->LocalScale(), pose.scale);
  }
  return pose;
}

}  // namespace

bool Collider::HasShape() const {
  Vector3 center, size;
  return LocalBox(center, size);
}

OrientedBox Collider::WorldBox() const {
  Vector3 center, size;
  if (!LocalBox(center, size)) return OrientedBox(GetTransform().Position(), Vector3::Zero(), GetTransform().Rotation());
  WorldPose pose = PoseOf(GetTransform(), center);
  return OrientedBox(pose.point, Vector3::Scale(pose.scale, size) * 0.5f, pose.rotation);
}

Bounds Collider::WorldBounds() const { return WorldBox().ToBounds(); }

int Collider::Layer() const { return GetSceneObject().Layer(); }

void Collider::OnEnable() { ColliderRegistry::Add(*this); }

void Collider::OnDisable() { ColliderRegistry::Remove(*this); }

}  // namespace engine
