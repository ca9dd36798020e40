#pragma once
// SkinnedMeshRenderer: a renderer whose mesh is deformed by an animation. The render model
// keeps the current pose as its vertices in the object's local units (set by whatever
// animates it) and can bake that pose into a snapshot, for a collider that must follow it.
// Its bounds are the box around the current pose. A model only: nothing draws it yet.

#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/MeshDescription.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  // The deformed vertices of the current pose, local units.
  void SetPose(std::span<const Vector3> localVertices);
  const std::vector<Vector3>& Pose() const { return pose_; }
  // Replaces the snapshot's contents with the current pose.
  void BakeMesh(std::vector<Vector3>& snapshot) const;
  bool LocalBounds(Bounds& bounds) const override;

  // The undeformed mesh this renderer skins (name and rest box).
  MeshDescription sharedMesh;

 private:
  std::vector<Vector3> pose_;
};

}  // namespace engine
