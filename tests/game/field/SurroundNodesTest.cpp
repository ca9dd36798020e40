/*
 * Checks the neighbours a field returns around one node or around a group of nodes. A 6 x 5 field
 * leaves room for complete rings in the middle and clipped ones at the edges and corners. The
 * expected lists fix the order as well as the members, so a change in how the field walks its
 * neighbours shows up here.
 */
#include "tests/game/field/FieldFixture.h"

using namespace engine;
using namespace field_test;

namespace {

// 6 columns by 5 rows of unit cells.
class SurroundNodesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    field = MakeField({{6, 5}, {1, 1}, 0});
  }
  CellNode* At(int x, int z) const { return field->GetNodeAs<CellNode>(x, z); }
  GridFieldController* field = nullptr;
};

TEST_F(SurroundNodesTest, RingSizeDependsOnPlaceAndDepth) {
  struct Case {
    int x, z, depth;
    std::size_t expected;
  };
  // A complete ring is a square of 2 * depth + 1 cells a side without its centre: 3 * 3 - 1 = 8,
  // or 5 * 5 - 1 = 24 at depth 2. From corner (0,0) at depth 2 only columns and rows 0 .. 2 exist,
  // which leaves 9 - 1 = 8.
  const Case cases[] = {
      {0, 0, 1, 3}, {5, 4, 1, 3}, {0, 2, 1, 5}, {3, 4, 1, 5}, {2, 2, 1, 8}, {2, 2, 2, 24}, {0, 0, 2, 8}, {2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << " depth " << c.depth);
    std::vector<BaseNode*> ring = field->GetSurroundNodes(At(c.x, c.z), c.depth);
    EXPECT_EQ(ring.size(), c.expected);
    for (BaseNode* n : ring) {
      EXPECT_NE(n, At(c.x, c.z));
      EXPECT_LE(std::abs(n->FieldPosition().x - c.x), c.depth);
      EXPECT_LE(std::abs(n->FieldPosition().y - c.z), c.depth);
    }
  }
}

TEST_F(SurroundNodesTest, RingWalksColumnsThenRows) {
  EXPECT_EQ(Where(field->GetSurroundNodes(At(2, 2))),
            (std::vector<std::string>{"(1,1)", "(1,2)", "(1,3)", "(2,1)", "(2,3)", "(3,1)", "(3,2)", "(3,3)"}));
  EXPECT_EQ(Where(field->GetSurroundNodesAs<CellNode>(At(0, 0))), (std::vector<std::string>{"(0,1)", "(1,0)", "(1,1)"}));
  // The cast picks the single-node overload. A null node has an empty ring.
  EXPECT_TRUE(field->GetSurroundNodes(static_cast<BaseNode*>(nullptr)).empty());
}

TEST_F(SurroundNodesTest, GroupRingLeavesOutTheGroupAndRepeats) {
  std::vector<CellNode*> pair = {At(2, 2), At(3, 2)};
  std::vector<CellNode*> ring = field->GetSurroundNodesAs<CellNode>(pair, 1);
  // The two rings hold 16 entries. Leaving out the pair itself removes 2 and the four cells common
  // to both rings count once, so 10 remain.
  EXPECT_EQ(Where(ring), (std::vector<std::string>{"(1,1)", "(1,2)", "(1,3)", "(2,1)", "(2,3)", "(3,1)", "(3,3)",
                                                   "(4,1)", "(4,2)", "(4,3)"}));

  // A corner group: the ring stops at the edges.
  std::vector<BaseNode*> corner = {At(0, 0), At(0, 1), At(1, 0)};
  // The order follows the group: (0,0) contributes (1,1), then (0,1) adds (0,2) and (1,2), and
  // (1,0) adds the last two.
  EXPECT_EQ(Where(field->GetSurroundNodes(corner)), (std::vector<std::string>{"(1,1)", "(0,2)", "(1,2)", "(2,0)", "(2,1)"}));

  // Entries without a cell (box samples off the field) are skipped.
  std::vector<CellNode*> withGap = {At(5, 0), nullptr};
  EXPECT_EQ(Where(field->GetSurroundNodesAs<CellNode>(withGap)), (std::vector<std::string>{"(4,0)", "(4,1)", "(5,1)"}));
}

}  // namespace
