#pragma once
// MeshCollider: a collider shaped by a mesh snapshot, for meshes whose pose changes (a
// baked skinned mesh). The snapshot is reduced to its local bounding box, so the queries
// see the oriented box around the mesh, not its triangles: enough for picking and
// spacing whole objects, not for concave shapes.
//
// Without a mesh (at creation, or after ClearMesh or an empty vertex list) it has no shape
// and no query finds it. The snapshot is copied into the box at the call; later changes of
// the caller's vertices need another SetSharedMesh.

#include <span>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  // Vertices in the object's local units.
  void SetSharedMesh(std::span<const Vector3> localVertices);
  // The snapshot given directly as a local box.
  void SetLocalBounds(const Bounds& localBounds);
  void ClearMesh() { hasMesh_ = false; }
  bool HasMesh() const { return hasMesh_; }
  // Local box of the current snapshot (zero box without a mesh).
  Bounds LocalMeshBounds() const { return hasMesh_ ? localBounds_ : Bounds{}; }

  bool LocalBox(Vector3& center, Vector3& size) const override;

 private:
  Bounds localBounds_{};
  bool hasMesh_ = false;
};

}  // namespace engine
