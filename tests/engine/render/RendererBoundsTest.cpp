/*
 * Checks how a mesh renderer's world-space box is derived from its mesh's local box and the
 * object's transform. The fixture's helper builds an object, optionally under a parent, and gives
 * it a mesh with a chosen box; the tests then move, scale or turn the transforms and read the box
 * back. The results are axis-aligned, so a turned box grows to enclose its corners.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RendererBoundsTest : public salvo_test::EngineTest {
 protected:
  static MeshRenderer* MakeRenderer(Transform* parent, Bounds localBox) {
    SceneObject* o = SceneObject::Create("mesh", parent);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->SetMesh({"Hull", localBox});
    return renderer;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RendererBoundsTest, OffsetBoxIsScaledThenTurnedWithTheObject) {
  // Local box 2 x 1 x 4 centred at (1, 0, 0); scale 2 on x; a quarter turn about y.
  MeshRenderer* renderer = MakeRenderer(nullptr, Bounds({1, 0, 0}, {2, 1, 4}));
  Transform& t = renderer->GetTransform();
  t.SetPosition({10, 1, 0});
  t.SetLocalScale({2, 1, 1});
  t.SetEulerAngles({0, 90, 0});

  // Scaled: 4 x 1 x 4 around local x = 2; turned, local x runs along world -z.
  Bounds b = renderer->WorldBounds();
  // The local centre x of 1 doubles to 2 and turns to z = -2, which is added to the position (10,
  // 1, 0).
  ExpectNear(b.center, {10, 1, -2});
  ExpectNear(b.Size(), {4, 1, 4});
}

TEST_F(RendererBoundsTest, TurnedBoxGetsTheBoxAroundItsCornersAndParentsCarryOver) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetPosition({0, 0, 5});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  MeshRenderer* renderer = MakeRenderer(&parent->GetTransform(), Bounds({0, 0, 0}, {1, 1, 1}));
  renderer->GetTransform().SetLocalPosition({1, 0, 0});
  renderer->GetTransform().SetLocalEulerAngles({0, 45, 0});

  Bounds b = renderer->WorldBounds();
  // Centre x is the local offset 1 times the parent's scale 2; z comes from the parent's position.
  ExpectNear(b.center, {2, 0, 5});
  // Scaled half-size is 1, so at 45 degrees x and z reach cos 45 + sin 45 = 1.41421356.
  ExpectNear(b.extents, {1.41421356f, 1, 1.41421356f});
}

TEST_F(RendererBoundsTest, WithoutMeshTheBoundsAreAZeroBoxAtTheObject) {
  MeshRenderer* renderer = MakeRenderer(nullptr, Bounds({0, 0, 0}, {3, 3, 3}));
  renderer->GetTransform().SetPosition({4, 5, 6});
  renderer->ClearMesh();

  Bounds local;
  EXPECT_FALSE(renderer->LocalBounds(local));
  ExpectNear(renderer->WorldBounds().center, {4, 5, 6});
  ExpectNear(renderer->WorldBounds().extents, {0, 0, 0});
  EXPECT_EQ(renderer->Mesh().name, "");

  // A disabled renderer is not drawn, but its extent still reads.
  renderer->SetMesh({"Hull", Bounds({0, 0, 0}, {3, 3, 3})});
  renderer->SetEnabled(false);
  ExpectNear(renderer->WorldBounds().Size(), {3, 3, 3});
}

}  // namespace
