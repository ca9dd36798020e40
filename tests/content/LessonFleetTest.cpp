// The ship-adding and merging lessons with whatever fleet the store holds: each is played
// through the screens and the field as a finger meets them and ends in a won level, and the
// merging lesson never lets the fight begin before its own steps are done.
#include <string>
#include <vector>

#include "game/battle/PlayerEntity.h"
#include "game/meta/MergeHandles.h"
#include "game/ships/ShipController.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

class LessonFleetTest : public JourneyFixture {
 protected:
  // The profile at the lesson of `level` (2: adding a ship, 3: merging) with `fleet` stored.
  void StartAtLesson(int level, const std::string& fleet) {
    EndRun();
    kept = std::make_shared<StoredValues>();
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"TUTORIALSTAGE", level - 1}, {"TUT_SHOOT", 1}, {"CUR_LVL", level}, {"CUR_SET_LVL", level - 1}, {"TUT_PASS", -1}, {"CURRENCY", 100}}) {
      kept->values[key] = value;
    }
    kept->values["PLAYER_SHIPS"] = fleet;
    StartRun();
  }
  std::vector<int> FleetDecks() const {
    std::vector<int> decks;
    for (ShipController* ship : Human().Ships()) decks.push_back(MergeHandles::DecksOf(*ship));
    return decks;
  }
  // The merging lesson's pair of one-deck ships, after the demonstration, waits for the
  // player's drag.
  bool PairShown() const { return Shown("Hand") && FleetDecks() == std::vector<int>{1, 1}; }
};

// From the start press until the player's own turn, through the demonstrated merge (which
// changes the fleet, as a purchase would), neither Fight nor Buy can be pressed; after the
// player's merge the battle keeps the merged ship.
TEST_F(LessonFleetTest, TheMergingLessonHoldsFightAndBuyUntilThePlayersOwnMerge) {
  StartAtLesson(3, "Boat1A$Boat1B");
  Press("StartButton");
  bool demonstrated = false;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frames(1);
    demonstrated = demonstrated || FleetDecks() == std::vector<int>{2};
    if (demonstrated && PairShown()) break;
    ASSERT_FALSE(Interactable("FightButton")) << "frame " << frame;
    ASSERT_FALSE(Interactable("BuyButton")) << "frame " << frame;
  }
  ASSERT_TRUE(demonstrated && PairShown());
  EXPECT_FALSE(Interactable("FightButton"));

  SettleCamera();
  const std::vector<ShipController*> pair = Human().Ships();
  Drag(ScreenOf(pair[0]->GetTransform().Position()), ScreenOf(pair[1]->GetTransform().Position()));
  ASSERT_EQ(FleetDecks(), (std::vector<int>{2}));
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  EXPECT_EQ(FleetDecks(), (std::vector<int>{2})) << "the lesson leaves the fleet alone in the battle";
  EXPECT_FALSE(Shown("Hand"));
  EXPECT_EQ(StoredString("PLAYER_SHIPS").find('$'), std::string::npos);
}

struct LessonCase {
  int level;
  const char* fleet;
};

// Every stored fleet gets through both lessons: a full fleet leaves nothing to buy (the lesson
// is passed at once), one without an equal pair or with only the largest kinds is given the
// lesson's own pair.
TEST_F(LessonFleetTest, EveryLessonEndsWhateverFleetTheStoreHolds) {
  const LessonCase cases[] = {
      {2, "Boat1A$Boat1A$Boat1A$Boat1A"}, {2, "Boat4A$Boat3A$Boat2A$Boat1A"}, {2, ""},
      {3, "Boat1A$Boat1A$Boat1A$Boat1A"}, {3, "Boat4A$Boat3A$Boat2A$Boat1A"}, {3, "Boat4A$Boat4L"},
  };
  for (const LessonCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.fleet);
    StartAtLesson(c.level, c.fleet);
    Press("StartButton");
    Frames(2);
    if (Shown("BuyHand")) Press("BuyButton");
    if (c.level == 3) {
      bool demonstrated = false;
      ASSERT_TRUE(engine::FrameLoop::RunUntil(
          [this, &demonstrated] {
            demonstrated = demonstrated || FleetDecks() != std::vector<int>{1, 1};
            return demonstrated && PairShown();
          },
          60 * 20));
      SettleCamera();
      const std::vector<ShipController*> pair = Human().Ships();
      Drag(ScreenOf(pair[0]->GetTransform().Position()), ScreenOf(pair[1]->GetTransform().Position()));
    }
    Frames(1);
    Press("FightButton");
    ASSERT_TRUE(PlayBattle(Aim::AtShips));
    ASSERT_TRUE(WaitForEndScreen(true));
    EXPECT_TRUE(StoredFlag(c.level == 2 ? "TUT_SHIPADD" : "TUT_MERGE"));
  }
}

}  // namespace
}  // namespace journey_test
