/*
 * Shrinks a vertex list to a local box and reports it through LocalBox while hasMesh_ is set.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::span<const Vector3> localVertices) {
  if (localVertices.empty()) {
    hasMesh_ = false;
    return;
  }
  // Seeded from the first vertex so the origin is not drawn in: x values 5 and 7 give 5..7, not
  // 0..7.
  Bounds b(localVertices.front(), Vector3::Zero());
  for (const Vector3& v : localVertices.subspan(1)) b.Encapsulate(v);
  SetLocalBounds(b);
}

void MeshCollider::SetLocalBounds(const Bounds& localBounds) {
  localBounds_ = localBounds;
  hasMesh_ = true;
}

bool MeshCollider::LocalBox(Vector3& center, Vector3& size) const {
  if (!hasMesh_) return false;
  center = localBounds_.center;
  size = localBounds_.Size();
  return true;
}

}  // namespace engine
