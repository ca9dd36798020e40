/*
 * Keeps the mesh description, its presence flag and the built-in kind found from its name in step
 * whenever the mesh is set or cleared.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

void MeshRenderer::SetMesh(MeshDescription mesh) {
  mesh_ = std::move(mesh);
  hasMesh_ = true;
  kind_ = BuiltInMeshNamed(mesh_.name);
}

void MeshRenderer::ClearMesh() {
  mesh_ = MeshDescription{};
  hasMesh_ = false;
  kind_ = BuiltInMesh::Box;
}

bool MeshRenderer::LocalBounds(Bounds& bounds) const {
  if (!hasMesh_) return false;
  bounds = mesh_.localBounds;
  return true;
}

}  // namespace engine
