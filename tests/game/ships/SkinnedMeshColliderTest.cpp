/*
 * Checks that the mesh collider copies the skinned pose once at creation and again whenever
 * updateDelay has passed, not on each change of pose.
 */
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ships/SkinnedMeshCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class SkinnedMeshColliderTest : public salvo_test::EngineTest {};

TEST_F(SkinnedMeshColliderTest, ColliderTakesThePoseAtCreationAndAfterEveryDelay) {
  std::vector<Vector3> rest{{-1, 0, -1}, {1, 1, 1}};
  std::vector<Vector3> raised{{-1, 0, -1}, {1, 3, 1}};
  engine::SkinnedMeshRenderer* skinned = nullptr;
  engine::MeshCollider* collider = nullptr;
  {
    // The batch lets the object be completed, pose and delay included, before its components
    // start.
    engine::LifecycleBatch batch;
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    skinned = body->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetPose(rest);
    collider = body->AddComponent<engine::MeshCollider>();
    body->AddComponent<SkinnedMeshCollider>()->updateDelay = 0.5f;
  }
  EXPECT_FLOAT_EQ(collider->LocalMeshBounds().extents.y, 0.5f);
  skinned->SetPose(raised);
  // At 60 frames a second, 29 frames are 0.48 s, just short of the delay; two more make 0.52 s.
  // Extents are half heights, so 1 reads 0.5 and 3 reads 1.5.
  Frames(29);
  EXPECT_FLOAT_EQ(collider->LocalMeshBounds().extents.y, 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(collider->LocalMeshBounds().extents.y, 1.5f);
}

}  // namespace
