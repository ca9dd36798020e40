/*
 * Checks the axis-aligned world bounds of box and mesh colliders under position, rotation and
 * scale, including those of a parent, and then the Bounds type by itself. Box sizes are full
 * lengths while extents are half of them, so expected extents are half the scaled size before any
 * turn.
 */
#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ExpectNear;

namespace {

class ColliderBoundsTest : public physics_test::PhysicsTest {};

TEST_F(ColliderBoundsTest, OffsetCentreIsTurnedAndScaledWithTheObject) {
  BoxCollider* box = MakeBox("box", {{10, 0, 0}, {2, 1, 1}, {0, 90, 0}});
  box->SetCenter({1, 0, 0});
  box->GetTransform().SetLocalScale({2, 1, 1});

  // Local x (4 long after scaling) now runs along world z; the centre moves to z = -2.
  Bounds b = box->WorldBounds();
  // The offset of 1 is doubled by the scale and then turned from +x to -z by the yaw.
  ExpectNear(b.center, {10, 0, -2});
  ExpectNear(b.extents, {0.5f, 0.5f, 2});
  ExpectNear(b.Min(), {9.5f, -0.5f, -4});
  ExpectNear(b.Max(), {10.5f, 0.5f, 0});
}

TEST_F(ColliderBoundsTest, TurnedBoxGetsTheBoxAroundItsCorners) {
  BoxCollider* box = MakeBox("box", {{0, 1, 0}, {1, 1, 1}, {0, 45, 0}});
  // Each horizontal extent is 0.5 cos 45 + 0.5 sin 45, the half diagonal of the unit square; the
  // height is untouched.
  ExpectNear(box->WorldBounds().extents, {0.70710678f, 0.5f, 0.70710678f});
  ExpectNear(box->WorldBounds().center, {0, 1, 0});
}

TEST_F(ColliderBoundsTest, ParentScaleAndPositionCarryOver) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetPosition({0, 0, 5});
  parent->GetTransform().SetLocalScale({3, 1, 2});
  SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
  child->GetTransform().SetLocalPosition({1, 0, 1});
  auto* box = child->AddComponent<BoxCollider>();
  box->SetSize({2, 2, 2});

  Bounds b = box->WorldBounds();
  // Local (1, 0, 1) times (3, 1, 2) is (3, 0, 2), and the parent's position adds 5 along z.
  ExpectNear(b.center, {3, 0, 7});
  ExpectNear(b.Size(), {6, 2, 4});
}

TEST_F(ColliderBoundsTest, MeshColliderBoundsComeFromItsVertices) {
  SceneObject* o = SceneObject::Create("mesh");
  o->GetTransform().SetPosition({0, 2, 0});
  auto* mesh = o->AddComponent<MeshCollider>();
  EXPECT_FALSE(mesh->HasShape());

  const std::vector<Vector3> vertices = {{-1, 0, -3}, {2, 1, 3}};
  mesh->SetSharedMesh(vertices);
  ExpectNear(mesh->WorldBounds().Min(), {-1, 2, -3});
  ExpectNear(mesh->WorldBounds().Max(), {2, 3, 3});

  // An empty mesh takes the shape away again, so HasShape must be asked before relying on the
  // bounds.
  mesh->SetSharedMesh({});
  EXPECT_FALSE(mesh->HasShape());
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheFaces) {
  Bounds a = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(a.Contains({2, 1, 0}));
  EXPECT_FALSE(a.Contains({2.01f, 1, 1}));
  // Touching faces count as intersecting here, while Physics::OverlapBox does not count them.
  EXPECT_TRUE(a.Intersects(Bounds::FromMinMax({2, 0, 0}, {3, 1, 1})));
  EXPECT_FALSE(a.Intersects(Bounds::FromMinMax({2.01f, 0, 0}, {3, 1, 1})));
  // Overlap on x and y is not enough: z runs from 0 to 2 in one box and from 3 to 4 in the other.
  EXPECT_FALSE(a.Intersects(Bounds::FromMinMax({0, 0, 3}, {1, 1, 4})));

  // Bounds only grow: x extends down to -1 and y up to 5, while z already covers 1 and stays.
  a.Encapsulate(Vector3{-1, 5, 1});
  ExpectNear(a.Min(), {-1, 0, 0});
  ExpectNear(a.Max(), {2, 5, 2});
}

}  // namespace
