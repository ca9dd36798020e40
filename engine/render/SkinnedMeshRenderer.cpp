/*
 * Stores a copy of the animated pose, copies it out on request and measures its box.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::SetPose(std::span<const Vector3> localVertices) {
  pose_.assign(localVertices.begin(), localVertices.end());
}

void SkinnedMeshRenderer::BakeMesh(std::vector<Vector3>& snapshot) const {
  snapshot.assign(pose_.begin(), pose_.end());
}

bool SkinnedMeshRenderer::LocalBounds(Bounds& bounds) const {
  if (pose_.empty()) {
    // Without a pose the rest box stands in, and counts only if the mesh is named.
    bounds = sharedMesh.localBounds;
    return !sharedMesh.name.empty();
  }
  // Starting from a vertex, not zero, keeps the origin out of the box.
  Vector3 min = pose_[0];
  Vector3 max = pose_[0];
  for (const Vector3& v : pose_) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  bounds = Bounds::FromMinMax(min, max);
  return true;
}

}  // namespace engine
