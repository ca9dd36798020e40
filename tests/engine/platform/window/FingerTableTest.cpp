/*
 * Checks the table that gives each held pointer source, whatever its own number, a small finger id
 * counted from 0. Press hands out the lowest free id, Find looks it up and Lift frees it for a
 * later press.
 */
#include "engine/platform/window/FingerTable.h"

#include <gtest/gtest.h>

using engine::FingerTable;

namespace {

TEST(FingerTableTest, EachHeldSourceKeepsItsOwnLowestFreeId) {
  FingerTable table;
  EXPECT_EQ(table.Press(17), 0);
  EXPECT_EQ(table.Press(-1), 1);
  EXPECT_EQ(table.Press(17), 0);  // a repeated touchstart is the same finger
  EXPECT_EQ(table.Find(-1), 1);
  EXPECT_EQ(table.Find(5), std::nullopt);
}

TEST(FingerTableTest, ALiftedIdGoesToTheNextSourceAndOthersKeepTheirs) {
  FingerTable table;
  table.Press(100);
  table.Press(200);
  table.Press(300);
  EXPECT_EQ(table.Lift(200), 1);
  EXPECT_EQ(table.Lift(200), std::nullopt);
  EXPECT_EQ(table.Find(200), std::nullopt);
  // Ids 0 and 2 are still held, so the freed 1 is the lowest; the press of 500 then finds 0 to 2
  // taken.
  EXPECT_EQ(table.Press(400), 1);
  EXPECT_EQ(table.Find(300), 2);
  EXPECT_EQ(table.Press(500), 3);
}

TEST(FingerTableTest, LiftAllGivesTheIdsInTouchDownOrderAndEmpties) {
  FingerTable table;
  table.Press(1);
  table.Press(2);
  table.Lift(1);
  table.Press(3);  // takes id 0 again, but touched down after source 2
  EXPECT_EQ(table.LiftAll(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(table.Empty());
  EXPECT_EQ(table.Press(2), 0);
}

}  // namespace
