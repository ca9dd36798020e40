/*
 * Copies the animated pose into the collider on a timer, through one reused vertex buffer.
 */
#include "game/ships/SkinnedMeshCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"

void SkinnedMeshCollider::OnCreate() {
  currentMesh.clear();
  meshRenderer = GetSceneObject().GetComponent<engine::SkinnedMeshRenderer>();
  meshCollider = GetSceneObject().GetComponent<engine::MeshCollider>();
  UpdateCollider();
}

void SkinnedMeshCollider::OnUpdate() {
  lapse += engine::Time::DeltaTime();
  // The timer restarts from zero and drops the overshoot: with a delay of 0.5 and frames of 0.2
  // seconds, refreshes come every 0.6 seconds.
  if (lapse >= updateDelay) UpdateCollider();
}

void SkinnedMeshCollider::UpdateCollider() {
  currentMesh.clear();
  if (meshRenderer) meshRenderer->BakeMesh(currentMesh);
  if (meshCollider) meshCollider->SetSharedMesh(currentMesh);
  lapse = 0.0f;
}
