/*
 * Checks one cell's reveal, targeting and stored-state rules, and its geometry for hit tests and
 * random spots. Every test gets a new 3 x 2 field from the fixture, which attaches a recorder to
 * each cell before it is initialised. The state tests drive cell 0 and compare both its getters
 * and the recorded event order, so an extra or missing notification fails as surely as a wrong
 * value.
 */
#include "engine/core/Random.h"
#include "tests/game/field/FieldFixture.h"

using namespace engine;
using namespace field_test;

namespace {

class CellStateTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    field = MakeField();
    cell = Cell(*field, 0);
  }
  std::vector<std::string> EventsSinceInit() const {
    const auto& all = EventsOf(cell);
    // Drops the "init" entry that building the field leaves at the front. The list must hold at
    // least that entry, or begin() + 1 would run past the end.
    return {all.begin() + 1, all.end()};
  }
  GridFieldController* field = nullptr;
  CellNode* cell = nullptr;
};

TEST_F(CellStateTest, NewCellIsCoveredUntargetedAndEmpty) {
  EXPECT_EQ(cell->State(), ECellState::None);
  EXPECT_FALSE(cell->IsRevealed());
  EXPECT_FALSE(cell->IsTargeted());
}

TEST_F(CellStateTest, CoveredCellStoresOnlyNone) {
  // The write is refused while covered, not postponed: the reveal that follows still finds None
  // and raises no state event.
  cell->SetState(ECellState::Hitted);
  EXPECT_EQ(cell->State(), ECellState::None);
  cell->Reveal();
  EXPECT_EQ(cell->State(), ECellState::None);
  EXPECT_EQ(EventsSinceInit(), std::vector<std::string>{"revealed"});
}

TEST_F(CellStateTest, CoveringHidesTheStoredStateWithoutLosingIt) {
  cell->Reveal();
  cell->SetState(ECellState::Missed);
  cell->SetState(ECellState::Missed);
  cell->Reveal();
  cell->SetIsRevealed(false);
  EXPECT_EQ(cell->State(), ECellState::None);
  cell->SetIsRevealed(true);
  EXPECT_EQ(cell->State(), ECellState::Missed);
  cell->SetState(ECellState::Hitted);

  // Seven calls after the first reveal give only four more events: the repeated Missed and the
  // second Reveal change nothing, so they raise nothing.
  EXPECT_EQ(EventsSinceInit(), (std::vector<std::string>{"revealed", "state 1", "covered", "revealed", "state 2"}));
}

TEST_F(CellStateTest, TargetingRaisesOnlyOnChange) {
  cell->SetIsTargeted(true);
  cell->SetIsTargeted(true);
  cell->SetIsTargeted(false);
  cell->SetIsTargeted(false);
  EXPECT_EQ(EventsSinceInit(), (std::vector<std::string>{"targeted", "untargeted"}));
  EXPECT_EQ(cell->State(), ECellState::None);
}

TEST_F(CellStateTest, InnerSpotIsTheCellRectangleEdgesIncluded) {
  CellNode* corner = Cell(*field, 5);  // (2, 1): x 10.75 .. 12.25, z -4 .. -3
  EXPECT_TRUE(corner->IsInnerSpot({10.75f, -4}));
  EXPECT_TRUE(corner->IsInnerSpot({12.25f, -3}));
  EXPECT_TRUE(corner->IsInnerSpot({11.5f, -3.5f}));
  EXPECT_FALSE(corner->IsInnerSpot({10.7f, -3.5f}));
  EXPECT_FALSE(corner->IsInnerSpot({11.5f, -2.9f}));
}

TEST_F(CellStateTest, RandomInnerSpotStaysInsideThePaddedCellAtItsHeight) {
  // A fixed seed makes the 200 draws the same on each run.
  Random::Seed(3);
  CellNode* target = Cell(*field, 3);  // (1, 1): centre (10, 2, -3.5), 1.5 x 1, pad 0.3
  float minX = 99, maxX = -99;
  for (int i = 0; i < 200; ++i) {
    Vector3 spot = target->GetRandomInnerSpot();
    ASSERT_GE(spot.x, 9.25f + 0.3f);
    ASSERT_LE(spot.x, 10.75f - 0.3f);
    ASSERT_GE(spot.z, -4.0f + 0.3f);
    ASSERT_LE(spot.z, -3.0f - 0.3f);
    ASSERT_FLOAT_EQ(spot.y, 2.0f);
    minX = std::min(minX, spot.x);
    maxX = std::max(maxX, spot.x);
  }
  // The padded width is 10.45 - 9.55 = 0.9, so a spread above 0.7 rules out a constant or barely
  // moving spot.
  EXPECT_GT(maxX - minX, 0.7f);  // it spreads over the range, not one point
}

}  // namespace
