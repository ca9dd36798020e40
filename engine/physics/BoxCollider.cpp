/*
 * Hands the stored box to the base class, always reporting a shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

bool BoxCollider::LocalBox(Vector3& center, Vector3& size) const {
  center = center_;
  size = size_;
  return true;
}

}  // namespace engine
