/*
 * Checks how sizes are turned into whole cells, both for plain bounds and for an object measured
 * through its renderer. The static functions divide by a cell size shared by the whole program, so
 * a test that depends on a particular size sets it first through Init. An object's own footprint
 * is measured on first request and then kept, and the later tests pin down when that happens and
 * when it does not.
 */
#include "engine/render/MeshRenderer.h"
#include "game/field/GridScale.h"
#include "tests/game/field/FieldFixture.h"

using namespace engine;
using namespace field_test;

namespace {

class GridScaleTest : public FieldTest {
 protected:
  // A ship-like object whose hull renderer is a local box of the given size.
  GridScale* MakeMeasured(Vector3 hullSize) {
    SceneObject* ship = SceneObject::Create("Ship");
    SceneObject* hull = SceneObject::Create("hull", &ship->GetTransform());
    auto* renderer = hull->AddComponent<MeshRenderer>();
    renderer->SetMesh({"Hull", Bounds({0, 0, 0}, hullSize)});
    auto* scale = ship->AddComponent<GridScale>();
    // The footprint is taken from this renderer, which sits on a child, while the GridScale
    // component is on the parent.
    scale->target = renderer;
    return scale;
  }
};

TEST_F(GridScaleTest, FootprintOfABoxIsTheCeilingInCells) {
  GridScale::Init({1.5f, 1.0f});
  struct Case {
    Vector3 size;
    Vector2Int expected;
  };
  // Only x and z count; the height is ignored. Rounding up has to forgive float noise yet still
  // notice a real overlap, as 3.015 / 1.5 = 2.01 needs a third column. A side of zero length takes
  // zero cells.
  const Case cases[] = {
      {{3, 5, 1}, {2, 1}},          // exactly two cells wide: 2
      {{3.015f, 0, 1}, {3, 1}},     // 2.01 cells: 3
      {{3.0000002f, 0, 2}, {2, 2}}, // float noise over a whole count does not add a column
      {{0.1f, 0, 0.1f}, {1, 1}},
      {{4.5f, 0, 2.5f}, {3, 3}},
      {{0, 0, 4}, {0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.z);
    EXPECT_EQ(GridScale::GetScale(Bounds({7, -1, 3}, c.size)), c.expected);
  }
}

TEST_F(GridScaleTest, CellPositionsAreCellCentresFromTheMinCornerRowByRow) {
  GridScale::Init({1.5f, 1.0f});
  // The box is 3 / 1.5 = 2 columns by 2 / 1 = 2 rows. The points take the height of its bottom, 1.
  std::vector<Vector3> points = GridScale::GetCellPositions(Bounds::FromMinMax({0, 1, 0}, {3, 4, 2}));
  ASSERT_EQ(points.size(), 4u);
  ExpectNear(points[0], {0.75f, 1, 0.5f});
  ExpectNear(points[1], {2.25f, 1, 0.5f});
  ExpectNear(points[2], {0.75f, 1, 1.5f});
  ExpectNear(points[3], {2.25f, 1, 1.5f});
}

TEST_F(GridScaleTest, ObjectFootprintIsMeasuredOnceAndKept) {
  GridScale::Init({1.0f, 1.0f});
  GridScale* scale = MakeMeasured({1, 0.5f, 3});
  EXPECT_FALSE(scale->IsInited());

  EXPECT_EQ(scale->GetScale(), Vector2Int(1, 3));
  EXPECT_EQ(scale->GetNodeScale(), 3);
  EXPECT_TRUE(scale->IsInited());
  EXPECT_EQ(scale->X(), 1);
  EXPECT_EQ(scale->Z(), 3);

  // Turning the ship and changing the cell size do not change the kept footprint.
  scale->GetTransform().SetEulerAngles({0, 90, 0});
  GridScale::Init({0.5f, 0.5f});
  EXPECT_EQ(scale->GetScale(), Vector2Int(1, 3));
  // The static call measures afresh: after the quarter turn the hull is 3 x 1 in the world, which
  // is 6 x 2 cells of 0.5.
  EXPECT_EQ(GridScale::GetScale(scale->target->WorldBounds()), Vector2Int(6, 2));
}

TEST_F(GridScaleTest, WithoutTargetNothingIsKept) {
  GridScale* scale = MakeMeasured({2, 1, 2});
  Ref<Renderer> renderer = scale->target;
  scale->target = nullptr;
  EXPECT_EQ(scale->GetScale(), Vector2Int(0, 0));
  EXPECT_EQ(scale->GetNodeScale(), 0);
  EXPECT_FALSE(scale->IsInited());

  scale->target = renderer;
  // The failed attempts were not stored as a 0 x 0 footprint, so once the target is back the 2 x 2
  // hull is measured and gives 4.
  EXPECT_EQ(scale->GetNodeScale(), 4);
}

TEST_F(GridScaleTest, SharedCellSizeReturnsToOneOnReset) {
  GridScale::Init({2.0f, 3.0f});
  EXPECT_EQ(GridScale::CellSize(), Vector2(2.0f, 3.0f));
  EngineRuntime::Reset();
  EXPECT_EQ(GridScale::CellSize(), Vector2(1.0f, 1.0f));
  // A cell width of zero gives zero columns rather than a division by zero, while z is still
  // measured as 5 / 1 = 5.
  GridScale::Init({0.0f, 1.0f});
  EXPECT_EQ(GridScale::GetScale(Bounds({0, 0, 0}, {5, 1, 5})), Vector2Int(0, 5));
}

}  // namespace
