#pragma once
// SkinnedMeshCollider: keeps the mesh collider of an animated, skinned mesh in step with
// the animation. Every `updateDelay` seconds (game time) it bakes the skinned mesh's
// current pose into `currentMesh` and gives it to the collider; once at creation too.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class MeshCollider;
class SkinnedMeshRenderer;
}  // namespace engine

class SkinnedMeshCollider : public engine::Component {
 public:
  void UpdateCollider();

  float updateDelay = 0.5f;  // seconds between refreshes

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
  engine::Ref<engine::MeshCollider> meshCollider;
  std::vector<engine::Vector3> currentMesh;
  float lapse = 0.0f;
};
