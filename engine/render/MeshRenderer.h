#pragma once
// MeshRenderer: a renderer that shows one mesh, described by its name and local box
// (MeshDescription). Its bounds are the mesh's box carried by the object's transform. Without
// a mesh (at creation, or after ClearMesh) it has nothing to draw: LocalBounds is false and
// WorldBounds is a zero box at the object's position. A model only: nothing draws it yet.

#include "engine/render/MeshDescription.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  void SetMesh(MeshDescription mesh);
  void ClearMesh();
  bool HasMesh() const { return hasMesh_; }
  // The current mesh (an empty description without one).
  const MeshDescription& Mesh() const { return mesh_; }

  bool LocalBounds(Bounds& bounds) const override;

 private:
  MeshDescription mesh_;
  bool hasMesh_ = false;
};

}  // namespace engine
