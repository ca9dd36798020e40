/*
 * Checks how a renderer's material field and its list of slots stay in step, and how a skinned
 * mesh hands out its pose and bounds.
 */
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MaterialSlotsTest : public salvo_test::EngineTest {};

TEST_F(MaterialSlotsTest, SlotZeroIsTheMaterialAndAnEmptyListIsOneSlot) {
  auto* renderer = SceneObject::Create("mesh")->AddComponent<MeshRenderer>();
  renderer->material = "Hull";
  EXPECT_EQ(renderer->Materials(), (std::vector<std::string>{"Hull"}));
  EXPECT_EQ(renderer->MaterialCount(), 1);
  renderer->SetMaterials({"A", "B"});
  EXPECT_EQ(renderer->material, "A");
  // Writing the field replaces slot zero and leaves the later slots, so B stays.
  renderer->material = "C";
  EXPECT_EQ(renderer->Materials(), (std::vector<std::string>{"C", "B"}));
  renderer->SetMaterials({});
  EXPECT_EQ(renderer->material, "");
  EXPECT_EQ(renderer->MaterialCount(), 1);
}

TEST_F(MaterialSlotsTest, SkinnedMeshBakesItsCurrentPoseAndBoundsFollowIt) {
  auto* skinned = SceneObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
  Bounds bounds;
  EXPECT_FALSE(skinned->LocalBounds(bounds));
  std::vector<Vector3> pose{{-1, 0, 0}, {1, 2, 0}, {0, 0, 3}};
  skinned->SetPose(pose);
  // Starts with a stale point, so the comparison shows that baking replaces the contents and
  // doesn't append.
  std::vector<Vector3> snapshot{{9, 9, 9}};
  skinned->BakeMesh(snapshot);
  EXPECT_EQ(snapshot, pose);
  ASSERT_TRUE(skinned->LocalBounds(bounds));
  // The pose spans (-1, 0, 0) to (1, 2, 3); the extents are half of that size, 2 by 2 by 3.
  EXPECT_EQ(bounds.center, (Vector3{0, 1, 1.5f}));
  EXPECT_EQ(bounds.extents, (Vector3{1, 1, 1.5f}));
}

}  // namespace
