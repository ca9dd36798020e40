/*
 * Checks what initialising a grid field builds: the resized collider, the list of cells, and each
 * cell's place, scale, pad and single init event. Most tests let the fixture create the object,
 * collider and controller and call Init, then compare the result with positions worked out by
 * hand. The last two assemble the field themselves, to cover data that builds no grid and setups
 * that lack a collider or a usable cell template.
 */
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/game/field/FieldFixture.h"

using namespace engine;
using namespace field_test;

namespace {

class GridFieldInitTest : public FieldTest {};

TEST_F(GridFieldInitTest, CellsAreLaidColumnByColumnFromTheColliderBox) {
  GridFieldController* field = MakeField();  // 3 x 2 cells of 1.5 x 1 at (10, 2, -4)

  EXPECT_EQ(field->Size(), Vector2Int(3, 2));
  ExpectNear(field->FieldCollider()->Size(), {4.5f, 1, 2});
  // The collider centre is (10, 2.5, -4), the object's position plus the 0.5 offset. Half of 4.5
  // and of 2 on either side gives x 7.75 .. 12.25 and z -5 .. -3.
  ExpectNear(field->Bounds().Min(), {7.75f, 2, -5});
  ExpectNear(field->Bounds().Max(), {12.25f, 3, -3});

  ASSERT_EQ(field->Cells().size(), 6u);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      // The index is column times row count plus row, so with two rows cell (2, 1) is at 2 * 2 + 1
      // = 5.
      CellNode* cell = Cell(*field, i * 2 + j);
      SCOPED_TRACE(Where(cell));
      EXPECT_EQ(cell->FieldPosition(), Vector2Int(i, j));
      EXPECT_EQ(cell->Owner(), field);
      EXPECT_EQ(cell->GetSceneObject().Parent(), &field->GetSceneObject());
      // The first centre is half a cell in from the box's min corner: 7.75 + 0.75 = 8.5 and -5 +
      // 0.5 = -4.5. The height is the bottom of the box.
      ExpectNear(cell->Position(), {8.5f + 1.5f * i, 2, -4.5f + j});
      ExpectNear(cell->GetTransform().LocalScale(), {1.5f, 1.5f, 1});
      EXPECT_FLOAT_EQ(cell->Pad(), 0.3f);
      // The pad is 0.2 of the cell's width, taken off both axes of the visual.
      ExpectNear(cell->visual->LocalScale(), {0.8f, 1, 0.8f});
      float turn = cell->GetTransform().EulerAngles().y;
      // Any quarter turn is accepted. std::remainder measures to the nearest multiple of 90, so an
      // angle just under 360 gives a tiny negative number instead of nearly 90.
      EXPECT_NEAR(std::remainder(turn, 90.0f), 0.0f, 1e-3f) << turn;
      EXPECT_TRUE(cell->IsInited());
    }
  }
}

TEST_F(GridFieldInitTest, TenByTenFieldPutsCellThreeSevenAtIndexThirtySeven) {
  GridFieldController* field = MakeField({{10, 10}, {1, 1}, 0, {0, 0, 0}, {0, 0, 0}});
  ASSERT_EQ(field->Cells().size(), 100u);
  EXPECT_EQ(Cell(*field, 37)->FieldPosition(), Vector2Int(3, 7));
  // Index 37 is 3 * 10 + 7. With the collider centred on the origin the box runs from -5 to 5, and
  // its unit height puts the bottom at -0.5.
  ExpectNear(Cell(*field, 37)->Position(), {-5 + 3.5f, -0.5f, -5 + 7.5f});
  ExpectNear(Cell(*field, 0)->visual->LocalScale(), {1, 1, 1});
}

TEST_F(GridFieldInitTest, CellComponentsLiveBeforeInitializeWhichRaisesOnce) {
  GridFieldController* field = MakeField();
  for (const auto& cell : field->Cells()) {
    // The recorder subscribes as it is created, so it can see "init" only if the cell is
    // initialised after its components exist.
    EXPECT_FALSE(cell->GetSceneObject().GetComponent<CellEventRecorder>()->cellWasInitedAtCreation);
    EXPECT_EQ(EventsOf(cell.Get()), std::vector<std::string>{"init"});
  }
}

TEST_F(GridFieldInitTest, SecondInitializeChangesNothing) {
  GridFieldController* field = MakeField();
  CellNode* cell = Cell(*field, 1);
  Vector3 before = cell->Position();

  // Each argument differs from what the cell already holds, the null owner included, so any value
  // that got through would show in the checks below.
  cell->Initialize(nullptr, {50, 50, 50}, {9, 9}, {7, 7}, 4.0f);

  EXPECT_EQ(cell->Owner(), field);
  EXPECT_EQ(cell->FieldPosition(), Vector2Int(0, 1));
  ExpectNear(cell->Position(), before);
  ExpectNear(cell->GetTransform().LocalScale(), {1.5f, 1.5f, 1});
  EXPECT_FLOAT_EQ(cell->Pad(), 0.3f);
  EXPECT_EQ(EventsOf(cell), std::vector<std::string>{"init"});
}

TEST_F(GridFieldInitTest, PadWiderThanTheCellHidesTheVisual) {
  GridFieldController* field = MakeField({{1, 1}, {1, 2}, 5.0f});
  // A pad of 5 on a width of 1 would give 1 - 5 = -4; the scale stops at 0 on both ground axes
  // instead of turning the visual inside out.
  ExpectNear(Cell(*field, 0)->visual->LocalScale(), {0, 1, 0});
}

TEST_F(GridFieldInitTest, CellColliderFillsTheCellForPicking) {
  GridFieldController* field = MakeField();
  RaycastHit hit;
  // Inside cell (2, 1), within half a unit of its centre: covered whichever way it is turned.
  Ray down({11.5f + 0.45f, 10, -3.5f + 0.45f}, Vector3::Down());
  // The field's own box collider also lies under this ray. The mask limits the hit to the cell
  // layer, so the cell is what gets picked.
  ASSERT_TRUE(Physics::Raycast(down, hit, Layers::MaskOf(CellLayer)));
  EXPECT_EQ(hit.collider->GetSceneObject().GetComponent<CellNode>(), Cell(*field, 5));
}

TEST_F(GridFieldInitTest, DataOfAnotherTypeIsOnlyStored) {
  engine::SceneObject* object = engine::SceneObject::Create("Field");
  auto* box = object->AddComponent<BoxCollider>();
  auto* field = object->AddComponent<GridFieldController>();
  field->cellTemplate = "TestCell";
  FieldData data;
  // The fixture leaves the type as FieldData sets it and gets a grid; with this type Init keeps
  // the data pointer but leaves the size at 0 x 0 and the collider at its unit size.
  data.type = EFieldType::Default;

  field->Init(data);

  EXPECT_EQ(field->Data(), &data);
  EXPECT_TRUE(field->Cells().empty());
  EXPECT_EQ(field->Size(), Vector2Int(0, 0));
  ExpectNear(box->Size(), {1, 1, 1});
  EXPECT_EQ(field->GetNode(0, 0), nullptr);
}

TEST_F(GridFieldInitTest, MissingColliderOrCellTemplateIsLoggedAndBuildsNothing) {
  FieldData data;
  data.size = {2, 2};

  auto* bare = SceneObject::Create("Bare")->AddComponent<GridFieldController>();
  bare->cellTemplate = "TestCell";
  bare->Init(data);
  EXPECT_TRUE(bare->Cells().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "Grid field \"Bare\" has no box collider"), 1);

  // This template registers without adding anything, so the lookup by name succeeds and it is the
  // missing CellNode that stops the build.
  Templates::Register("Plain", [](SceneObject&) {});
  SceneObject* object = SceneObject::Create("Field");
  object->AddComponent<BoxCollider>();
  auto* field = object->AddComponent<GridFieldController>();
  field->cellTemplate = "Plain";
  field->Init(data);
  EXPECT_TRUE(field->Cells().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "Cell template \"Plain\" has no CellNode"), 1);
}

}  // namespace
