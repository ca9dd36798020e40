/*
 * Casts rays through small scenes of box and mesh colliders and checks which collider is hit, at
 * what distance and with what normal. Most tests share one ray from the origin along +z, so a unit
 * box centred at z = c is met at c - 0.5. A test that moves or turns a box already made calls
 * Physics::SyncTransforms before it casts again.
 */
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ExpectNear;

namespace {

class RaycastTest : public physics_test::PhysicsTest {
 protected:
  const Ray forward{Vector3::Zero(), Vector3::Forward()};
};

TEST_F(RaycastTest, HitsTheClosestBoxWhateverTheOrderOfCreation) {
  MakeBox("far", {0, 0, 15});
  MakeBox("near", {0, 0, 5});
  MakeBox("middle", {0, 0, 10});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(NameOf(hit.collider), "near");
  // The near face lies at 5 - 0.5 = 4.5, and its normal points back towards the ray's origin.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(RaycastTest, LengthLimitsTheHitsAndEmptyWorldsHitNothing) {
  EXPECT_FALSE(Physics::Raycast(forward));
  MakeBox("box", {0, 0, 10});
  // The near face is at 10 - 0.5 = 9.5. A length of 9.4 stops short of it, while exactly 9.5 still
  // hits, so the limit is inclusive.
  EXPECT_FALSE(Physics::Raycast(forward, Physics::AllLayers, 9.4f));
  EXPECT_TRUE(Physics::Raycast(forward, Physics::AllLayers, 9.5f));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::Zero())));
}

TEST_F(RaycastTest, LayerMaskSelectsTheLayersThatCount) {
  MakeBox("near on 3", {{0, 0, 5}, Vector3::One(), {}, 3});
  MakeBox("far on 0", {{0, 0, 10}, Vector3::One(), {}, 0});
  MakeBox("nearest on 2", {{0, 0, 2}, Vector3::One(), {}, 2});

  struct Case {
    LayerMask mask;
    const char* expected;
  };
  // The three boxes lie on the ray at 2, 5 and 10, so the expected name is the closest one whose
  // layer bit is in the mask. With layers 0 and 3 both set, the box at 5 wins over the one at 10.
  const Case cases[] = {
      {Layers::MaskOf(0), "far on 0"},
      {Layers::MaskOf(3), "near on 3"},
      {Layers::MaskOf(0) | Layers::MaskOf(3), "near on 3"},
      {Physics::DefaultRaycastLayers, "near on 3"},  // layer 2 is "Ignore Raycast"
      {Physics::AllLayers, "nearest on 2"},
      {0u, "(none)"},
  };
  for (const Case& c : cases) {
    // A fresh hit for each case, so that a miss cannot show the collider of the case before;
    // NameOf reads the empty collider as "(none)".
    RaycastHit hit;
    Physics::Raycast(forward, hit, c.mask);
    EXPECT_EQ(NameOf(hit.collider), c.expected) << "mask " << c.mask;
  }
}

TEST_F(RaycastTest, RotatedBoxIsHitOnItsTurnedFace) {
  // Turned 45 degrees about y, the unit box reaches 0.707 to each side: a ray at x = 0.6
  // misses it unturned and meets its +x face turned.
  BoxCollider* box = MakeBox("diamond", {0, 0, 10});
  Ray offCentre({0.6f, 0, 0}, Vector3::Forward());
  EXPECT_FALSE(Physics::Raycast(offCentre));

  box->GetTransform().SetEulerAngles({0, 45, 0});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(offCentre, hit));
  // The near corner is at z = 10 - 0.707 on x = 0, and the turned face recedes by one in z for
  // each one in x. At x = 0.6 it is therefore met 0.6 further on, at about 9.893.
  EXPECT_NEAR(hit.distance, 10.0f + 0.6f - 0.70710678f, 1e-4f);
  ExpectNear(hit.normal, {0.70710678f, 0, -0.70710678f});
}

TEST_F(RaycastTest, FollowsMovesAndParentScale) {
  SceneObject* parent = SceneObject::Create("parent");
  BoxCollider* box = MakeBox("child", {0, 0, 10});
  // The parent still has its default transform here, so the child's local and world positions
  // agree until the scale changes.
  box->GetTransform().SetParent(&parent->GetTransform());
  parent->GetTransform().SetLocalScale({3, 3, 3});  // child now at z = 30, 3 units wide
  Physics::SyncTransforms();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  // The scale also triples the half depth, to 1.5, so the near face is at 30 - 1.5.
  EXPECT_NEAR(hit.distance, 28.5f, 1e-4f);

  parent->GetTransform().SetPosition({0, 0, -20});
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  // The parent's move brings the child's centre from 30 to 10 and leaves its half depth at 1.5.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
}

TEST_F(RaycastTest, InactiveDisabledAndShapelessCollidersAreIgnored) {
  BoxCollider* nearest = MakeBox("nearest", {0, 0, 3});
  BoxCollider* near = MakeBox("near", {0, 0, 5});
  MakeBox("far", {0, 0, 10});
  SceneObject* meshObject = SceneObject::Create("empty mesh");
  meshObject->GetTransform().SetPosition({0, 0, 1});
  // No mesh is set, so there is no shape to hit, although this object is the closest at z = 1.
  meshObject->AddComponent<MeshCollider>();

  nearest->GetSceneObject().SetActive(false);
  near->SetEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(NameOf(hit.collider), "far");
  EXPECT_EQ(Physics::RaycastAll(forward).size(), 1u);

  // Enabling counts from the next cast, without a frame in between.
  near->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(NameOf(hit.collider), "near");
}

TEST_F(RaycastTest, InactiveParentHidesChildColliders) {
  SceneObject* parent = SceneObject::Create("parent");
  BoxCollider* child = MakeBox("child", {0, 0, 5});
  child->GetTransform().SetParent(&parent->GetTransform());
  // Only the parent is switched; the child's own state is not touched, so the query has to respect
  // the whole chain of parents.
  parent->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(forward));
  parent->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(forward));
}

TEST_F(RaycastTest, DestroyedColliderLeavesTheQueriesAtTheFrameEnd) {
  BoxCollider* box = MakeBox("box", {0, 0, 5});
  SceneObject::Destroy(&box->GetSceneObject());
  // Destruction takes effect at the end of a frame, so one has to run before the cast.
  Frames(1);
  EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(RaycastTest, RayStartingInsideABoxGoesOnToTheNextOne) {
  // The ray starts at this box's centre, and the face it leaves through does not count as a hit.
  MakeBox("around origin", {0, 0, 0});
  MakeBox("ahead", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(NameOf(hit.collider), "ahead");
}

TEST_F(RaycastTest, RaycastAllOrdersHitsByDistance) {
  MakeBox("c", {0, 0, 12});
  MakeBox("a", {0, 0, 4});
  // Spans x from 4.5 to 5.5, so the ray along x = 0 passes it by.
  MakeBox("off the ray", {5, 0, 6});
  MakeBox("d", {0, 0, 20});
  MakeBox("b", {0, 0, 8});

  std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(NameOf(h.collider));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);

  // Starts with seven empty entries to show that old content is overwritten from index 0. Within a
  // length of 10 lie a at 3.5 and b at 7.5; c at 11.5 is too far.
  std::vector<RaycastHit> reused(7);
  EXPECT_EQ(Physics::RaycastAll(forward, reused, Physics::AllLayers, 10.0f), 2u);
  EXPECT_EQ(NameOf(reused[1].collider), "b");
}

TEST_F(RaycastTest, MeshColliderUsesTheBoxOfItsSnapshot) {
  SceneObject* o = SceneObject::Create("hull");
  o->GetTransform().SetPosition({0, 0, 10});
  auto* mesh = o->AddComponent<MeshCollider>();
  // The box around these points spans y from 0 to 1 and z from -2 to 2, so with the object at z =
  // 10 the near face is at 8.
  const std::vector<Vector3> pose1 = {{-1, 0, -2}, {1, 1, 2}, {0, 0.5f, 0}};
  mesh->SetSharedMesh(pose1);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::Forward()), hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);

  // The second mesh replaces the first: its box reaches back to 10 - 4 = 6, and a ray at y = -0.5
  // passes below it.
  const std::vector<Vector3> pose2 = {{-1, 0, -4}, {1, 1, 4}};
  mesh->SetSharedMesh(pose2);
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::Forward()), hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({0, -0.5f, 0}, Vector3::Forward())));

  mesh->ClearMesh();
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0.5f, 0}, Vector3::Forward())));
}

}  // namespace
