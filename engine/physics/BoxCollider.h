#pragma once
// BoxCollider: a box given by its centre and size in its object's local units (before the
// object's scale), following the object's transform. Default: centre (0, 0, 0), size
// (1, 1, 1). A size of 0 on an axis makes a flat panel, which rays and overlaps still meet.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  bool LocalBox(Vector3& center, Vector3& size) const override;

 private:
  Vector3 center_{};
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
