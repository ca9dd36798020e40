/*
 * Checks the ways to find nodes on a built field: by world point, by normalised position, by
 * column and row, by predicate and by box. Each test uses the same 3 x 2 field and compares nodes
 * as "(column,row)" text, with "none" for null. Typed lookups run beside the plain ones, with
 * OtherNode showing what happens when the cells are not of the requested type. The last tests
 * cover cells of another field and cells that were destroyed.
 */
#include "game/field/GridScale.h"
#include "tests/game/field/FieldFixture.h"

using namespace engine;
using namespace field_test;

namespace {

// The 3 x 2 field of 1.5 x 1 cells spans x 7.75 .. 12.25 and z -5 .. -3, at height 2.
class GridFieldLookupTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    field = MakeField();
  }
  GridFieldController* field = nullptr;
};

TEST_F(GridFieldLookupTest, PointLookupIgnoresHeightAndIncludesTheEdges) {
  struct Case {
    Vector3 point;
    const char* expected;
  };
  // The edges between cells lie at x 9.25 and 10.75 and at z -4. The point (9.25, -4) touches four
  // cells and must give (0,0), the one with the lowest column and row.
  const Case cases[] = {
      {{8.5f, 2, -4.5f}, "(0,0)"},      {{11.5f, -40, -3.5f}, "(2,1)"},  {{10, 99, -4.2f}, "(1,0)"},
      {{7.75f, 2, -5}, "(0,0)"},        {{12.25f, 2, -3}, "(2,1)"},      {{9.25f, 2, -4}, "(0,0)"},
      {{12.26f, 2, -4}, "none"},        {{7.74f, 2, -4}, "none"},        {{10, 2, -2.99f}, "none"},
      {{10, 2, -5.01f}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
    EXPECT_EQ(Where(field->GetNode(c.point)), c.expected);
    EXPECT_EQ(Where(field->GetNodeAs<CellNode>(c.point)), c.expected);
    EXPECT_EQ(field->GetNodeAs<OtherNode>(c.point), nullptr);
    EXPECT_EQ(field->IsInnerSpot(c.point), std::string(c.expected) != "none");
  }
}

TEST_F(GridFieldLookupTest, NormalizedLookupMeasuresFromEitherEdgeAndClamps) {
  struct Case {
    // These must stay floats: GetNode also takes a whole column and row, and the argument types
    // decide which lookup runs.
    float x, z;
    bool inverseX, inverseZ;
    const char* expected;
  };
  // A fraction is scaled by the cell count: 0.5 of three columns is 1.5, so column 1, and 0.25 of
  // two rows is 0.5, so row 0. Measured from the far edge, 0.1 becomes 0.9 and lands in column 2.
  // Exactly 1 belongs to the last cell, and values outside 0 .. 1 go to the nearest edge, so -3
  // gives column 0, or column 2 when inverted.
  const Case cases[] = {
      {0, 0, false, false, "(0,0)"},    {1, 1, false, false, "(2,1)"},   {0.5f, 0.25f, false, false, "(1,0)"},
      {0.1f, 0.2f, true, true, "(2,1)"}, {0, 0, true, false, "(2,0)"},   {0.9f, 0.9f, false, true, "(2,0)"},
      {-3, 7, false, false, "(0,1)"},   {-3, 7, true, true, "(2,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << ", " << c.inverseX << ", " << c.inverseZ);
    EXPECT_EQ(Where(field->GetNode(c.x, c.z, c.inverseX, c.inverseZ)), c.expected);
    EXPECT_EQ(Where(field->GetNodeAs<CellNode>(c.x, c.z, c.inverseX, c.inverseZ)), c.expected);
  }
}

TEST_F(GridFieldLookupTest, ColumnAndRowLookupMirrorsAndGivesNoneOutside) {
  struct Case {
    int x, z;
    bool inverseX, inverseZ;
    const char* expected;
  };
  // Mirroring column x gives 2 - x here, so 0 becomes 2. Unlike the normalised lookup nothing is
  // clamped: column 3 mirrors to -1 and still gives none.
  const Case cases[] = {
      {0, 0, false, false, "(0,0)"}, {2, 1, false, false, "(2,1)"}, {0, 0, true, true, "(2,1)"},
      {0, 1, true, false, "(2,1)"},  {1, 1, false, true, "(1,0)"},  {3, 0, false, false, "none"},
      {-1, 0, false, false, "none"}, {0, 2, false, false, "none"},  {3, 0, true, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << ", " << c.inverseX << ", " << c.inverseZ);
    EXPECT_EQ(Where(field->GetNode(c.x, c.z, c.inverseX, c.inverseZ)), c.expected);
    EXPECT_EQ(Where(field->GetNodeAs<CellNode>(c.x, c.z, c.inverseX, c.inverseZ)), c.expected);
  }
  EXPECT_EQ(field->GetNodeAs<OtherNode>(0, 0), nullptr);
}

TEST_F(GridFieldLookupTest, PredicateQueriesWalkTheListInOrder) {
  Cell(*field, 1)->Reveal();
  Cell(*field, 4)->Reveal();
  // The cast relies on the field holding only CellNode objects, which is true of fields built from
  // the "TestCell" template.
  auto revealed = [](BaseNode* n) { return static_cast<CellNode*>(n)->IsRevealed(); };

  // Cells 1 and 4 are (0,1) and (2,0), since the list runs through both rows of a column before
  // the next column.
  EXPECT_EQ(Where(field->GetNodes(revealed)), (std::vector<std::string>{"(0,1)", "(2,0)"}));
  EXPECT_EQ(field->Count(revealed), 2);
  EXPECT_EQ(field->Count<CellNode>([](CellNode* c) { return !c->IsRevealed(); }), 4);
  EXPECT_EQ(Where(field->GetNodesAs<CellNode>([](CellNode* c) { return c->FieldPosition().x == 1; })),
            (std::vector<std::string>{"(1,0)", "(1,1)"}));

  std::vector<std::string> visited;
  field->ForEachNode([&visited](BaseNode* n) { visited.push_back(Where(n)); });
  EXPECT_EQ(visited, (std::vector<std::string>{"(0,0)", "(0,1)", "(1,0)", "(1,1)", "(2,0)", "(2,1)"}));

  // Nodes of another type reach the predicate and the action as null.
  int nulls = 0;
  // The counter rises once for each null passed in and the predicate accepts on 2, 4 and 6. Three
  // accepted nulls therefore stay in the result as null entries; they are not filtered out.
  std::vector<OtherNode*> others = field->GetNodesAs<OtherNode>([&nulls](OtherNode* n) { return n == nullptr && ++nulls % 2 == 0; });
  EXPECT_EQ(nulls, 6);
  EXPECT_EQ(others, std::vector<OtherNode*>(3, nullptr));
  field->ForEachNode<OtherNode>([&nulls](OtherNode* n) { nulls += n == nullptr; });
  EXPECT_EQ(nulls, 12);
  EXPECT_EQ(field->Count<OtherNode>([](OtherNode* n) { return n == nullptr; }), 6);
}

TEST_F(GridFieldLookupTest, BoxLookupSamplesTheBoxOnTheGrid) {
  // Matches the shared cell size to this field's cells, so the samples expected below fall on cell
  // centres. With another size the box would be cut into a different number of samples.
  GridScale::Init({1.5f, 1.0f});

  // 2 x 2 cells from the field's min corner: samples column first within a row.
  Bounds square = Bounds::FromMinMax({7.75f, 2, -5}, {10.75f, 3, -3});
  EXPECT_EQ(Where(field->GetNodes(square)), (std::vector<std::string>{"(0,0)", "(1,0)", "(0,1)", "(1,1)"}));

  // Two cells wide, one deep, its first half over the last column: the second sample is off the field.
  Bounds overhang = Bounds::FromMinMax({10.75f, 0, -5}, {13.75f, 1, -4});
  // The samples are at x 11.5 and 13, and the field ends at 12.25. The miss keeps its place as
  // null, so the result still has one entry per sample and callers must expect nulls in it.
  EXPECT_EQ(Where(field->GetNodes(overhang)), (std::vector<std::string>{"(2,0)", "none"}));
  EXPECT_EQ(Where(field->GetNodesAs<CellNode>(overhang)), (std::vector<std::string>{"(2,0)", "none"}));
  EXPECT_EQ(field->GetNodesAs<OtherNode>(overhang), std::vector<OtherNode*>(2, nullptr));

  // The centre is inside the field, but a box without size covers zero cells and so yields no
  // samples.
  EXPECT_TRUE(field->GetNodes(Bounds({10, 2, -4}, {0, 0, 0})).empty());
}

TEST_F(GridFieldLookupTest, InnerNodeIsOneOfThisFieldsCells) {
  // The other field's only cell is also at (0,0), so a check that compared just column and row
  // would wrongly accept it.
  GridFieldController* other = MakeField({{1, 1}, {1, 1}, 0, {0, 0, 50}});
  EXPECT_TRUE(field->IsInnerNode(Cell(*field, 3)));
  EXPECT_FALSE(field->IsInnerNode(Cell(*other, 0)));
  EXPECT_FALSE(field->IsInnerNode(nullptr));
}

TEST_F(GridFieldLookupTest, DestroyedCellsCountAsAbsent) {
  CellNode* gone = Cell(*field, 2);
  SceneObject::Destroy(&gone->GetSceneObject());
  // Runs a frame so that the destruction has taken effect before the lookups.
  Frames(1);

  EXPECT_EQ(field->GetNode(1, 0), nullptr);
  // This point is the centre of the destroyed cell (1,0). No neighbour takes its place.
  EXPECT_EQ(field->GetNode(Vector3{10, 2, -4.5f}), nullptr);
  EXPECT_EQ(field->Count([](BaseNode*) { return true; }), 5);
}

}  // namespace
