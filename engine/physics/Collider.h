#pragma once
// Collider: the base of the components the physics queries see. Every collider presents an
// oriented box: a box in its object's local space (LocalBox) carried into the world by the
// object's transform, rotation and scale included. Its layer is its scene object's layer.
//
// Enabled colliders on objects active in the hierarchy are kept in ColliderRegistry
// (added in OnEnable, removed in OnDisable), so queries never walk the scene.
//
// The world box is read from the transforms whenever it is asked for, so it is never
// stale. Scales are taken as the product of the local scales up the parent chain: a
// non-uniform scale under a rotated parent (a sheared box) is approximated by that box.
// Left out: trigger flags, physics materials, rigid bodies and contact events.

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Collider : public Component {
 public:
  // The box in the object's local units. False when the collider has no shape yet (a mesh
  // collider without a mesh); such a collider is skipped by every query.
  virtual bool LocalBox(Vector3& center, Vector3& size) const = 0;
  bool HasShape() const;

  // The box in world space with the transform as it is now.
  OrientedBox WorldBox() const;
  // The axis-aligned world box enclosing WorldBox(); a zero box at the object's position
  // when there is no shape.
  Bounds WorldBounds() const;

  int Layer() const;

 protected:
  // Final: registration depends on them.
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace engine
