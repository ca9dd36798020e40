// The fleet shop beyond buying: a full fleet without an equal pair scraps a ship for part of
// its worth and so buys and merges again, and coins buy side colours that the ships wear at
// once and in the levels after. Played through the shop's buttons and taps on the own field.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/meta/FleetRecord.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/UISkinButton.h"
#include "game/records/PlayerSkinData.h"
#include "game/ships/ShipController.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

// Plays the fleet shop from prepared saves. A test seeds the stored fleet and coins, starts the
// level, acts through presses, taps and drags, and then checks the living ships, the button texts
// and the stored values. The run must have started before the ship helpers are used, since they
// read the human side of the current level. The values in kept outlive a run, which lets a test
// end one run and look for its purchases in the next.
class FleetShopTest : public LevelStartFixture {
 protected:
  // The stored values are replaced before the run starts, so the level is built from this fleet
  // and balance and not from what an earlier run left. The camera settles last because taps are
  // computed through it: a point taken during a blend would no longer lie on the ship.
  void StartAt(int level, const std::string& fleet, int coins) {
    kept = std::make_shared<StoredValues>();
    kept->values["PLAYER_SHIPS"] = fleet;
    kept->values["CURRENCY"] = coins;
    StartRunAtLevel(level);
    Press("StartButton");
    Frames(2);
    SettleCamera();
  }
  std::vector<int> Decks() const {
    std::vector<int> decks;
    for (ShipController* ship : Human().Ships()) decks.push_back(MergeHandles::DecksOf(*ship));
    // Sorting through reverse iterators puts the largest first, so ships of 1, 4, 2 and 3 decks
    // give {4, 3, 2, 1} and the expectations do not depend on the order of the fleet.
    std::sort(decks.rbegin(), decks.rend());
    return decks;
  }
  // Gives the first ship of that size, or null when there is none. TapShip dereferences the
  // result, so ask only for a size the fleet holds.
  ShipController* ShipOf(int decks) const {
    for (ShipController* ship : Human().Ships()) {
      if (MergeHandles::DecksOf(*ship) == decks) return ship;
    }
    return nullptr;
  }
  void TapShip(ShipController* ship) { Tap(ScreenOf(ship->GetTransform().Position())); }
};

TEST_F(FleetShopTest, AFullFleetWithoutAPairScrapsAShipThenBuysAndMergesAgain) {
  StartAt(17, "Boat4A$Boat3T$Boat2A$Boat1A", 100);
  EXPECT_FALSE(Interactable("BuyButton")) << "four ships fill the fleet";
  Press("ScrapButton");
  EXPECT_EQ(TextOf("ScrapButton"), "Tap a ship");
  TapShip(ShipOf(3));
  EXPECT_EQ(TextOf("ScrapButton"), "Scrap +120") << "half the worth of its four one-deck ships";
  // A two-deck ship counts as two one-deck ships and a three-deck ship as four, so the offer
  // halves from 120 to 60.
  TapShip(ShipOf(2));
  EXPECT_EQ(TextOf("ScrapButton"), "Scrap +60") << "another tap chooses another ship";
  EXPECT_EQ(Decks(), (std::vector<int>{4, 3, 2, 1})) << "nothing goes before the second press";
  Press("ScrapButton");
  EXPECT_EQ(Decks(), (std::vector<int>{4, 3, 1}));
  // The 100 starting coins plus the 60 offered for the two-deck ship; the 120 shown earlier was
  // never paid.
  EXPECT_EQ(StoredInt("CURRENCY"), 160);
  // Only the lengths are compared, so the order of the ships and the letters after their deck
  // numbers do not matter here.
  EXPECT_EQ(StoredString("PLAYER_SHIPS").size(), std::string("Boat4A$Boat3T$Boat1A").size());
  EXPECT_EQ(TextOf("ScrapButton"), "Scrap");

  Press("BuyButton");
  // The bought ship has one deck and makes a pair with the one already there. The assertion is
  // fatal because the drag below needs both ones[0] and ones[1].
  ASSERT_EQ(Decks(), (std::vector<int>{4, 3, 1, 1}));
  Frames(2);
  SettleCamera();
  std::vector<ShipController*> ones;
  for (ShipController* ship : Human().Ships()) {
    if (MergeHandles::DecksOf(*ship) == 1) ones.push_back(ship);
  }
  std::vector<std::string> written;
  // Listens only while the ships are merged, to catch each value written to the fleet record. The
  // callback refers to a local vector, so it is removed before the test leaves.
  const engine::EventToken token = FleetRecord::Value()->OnValueChanged.Add(
      [&written](const std::string&, const std::string& value) { written.push_back(value); });
  Drag(ScreenOf(ones[0]->GetTransform().Position()), ScreenOf(ones[1]->GetTransform().Position()));
  FleetRecord::Value()->OnValueChanged.Remove(token);
  EXPECT_EQ(Decks(), (std::vector<int>{4, 3, 2}));
  // A half-finished fleet saved on the way would add a second entry and fail the comparison.
  EXPECT_EQ(written, std::vector<std::string>{StoredString("PLAYER_SHIPS")}) << "a merge saves the finished fleet once";
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
}

// The last ship is never scrapped, and the lessons' levels have no scrapping at all.
TEST_F(FleetShopTest, TheLastShipAndTheLessonsFleetsCannotBeScrapped) {
  StartAt(8, "Boat2A", 0);
  EXPECT_FALSE(Interactable("ScrapButton"));
  EndRun();
  // Swapped between the two runs, because a run's store works on the values it was started with.
  kept = std::make_shared<StoredValues>();
  for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
           {"TUTORIALSTAGE", 2}, {"TUT_SHOOT", 1}, {"TUT_SHIPADD", 1}, {"CUR_LVL", 3}, {"CUR_SET_LVL", 2}, {"TUT_PASS", -1}}) {
    kept->values[key] = value;
  }
  // With three ships the rule about the last ship cannot be what disables the button.
  kept->values["PLAYER_SHIPS"] = std::string("Boat1A$Boat1B$Boat2A");
  StartRun();
  Press("StartButton");
  Frames(2);
  EXPECT_FALSE(Interactable("ScrapButton"));
}

// A colour is bought on the second press, worn by the fleet at once and in the next run.
TEST_F(FleetShopTest, CoinsBuyASideColourThatTheFleetWearsFromThenOn) {
  StartAt(10, "Boat2A$Boat1A", 1000);
  auto* offers = engine::FindComponent<UISkinButton>();
  // Fatal because the loop below has no limit and ends only when the wanted offer appears.
  ASSERT_NE(offers, nullptr);
  while (TextOf("SkinButton") != "Green 400") Press("SkinNext");
  Press("SkinButton");
  // The first press only asks for confirmation, so the balance is still 1000; the second one takes
  // 400 and leaves 600.
  EXPECT_EQ(TextOf("SkinButton"), "Pay 400");
  EXPECT_EQ(StoredInt("CURRENCY"), 1000);
  Press("SkinButton");
  EXPECT_EQ(StoredInt("CURRENCY"), 600);
  EXPECT_EQ(TextOf("SkinButton"), "Worn: Green");
  EXPECT_FALSE(Interactable("SkinButton"));
  EXPECT_EQ(Human().Skin()->Name(), "Green");
  EXPECT_EQ(StoredString("PLAYER_SKIN"), "Green");
  Press("SkinNext");
  EXPECT_EQ(TextOf("SkinButton"), "Gold 900");
  EXPECT_FALSE(Interactable("SkinButton")) << "600 coins do not pay for gold";

  // The kept values are not replaced here, so the new run has to find the colour in what the first
  // run stored.
  EndRun();
  StartRun();
  EXPECT_EQ(Human().Skin()->Name(), "Green");
  Press("StartButton");
  Frames(2);
  while (TextOf("SkinButton") != "Wear Blue") Press("SkinNext");
  Press("SkinButton");
  // One press is enough for an owned colour, without the Pay step.
  EXPECT_EQ(Human().Skin()->Name(), "Blue");
  EXPECT_EQ(StoredInt("CURRENCY"), 600) << "an owned colour costs nothing to wear again";
}

}  // namespace
}  // namespace journey_test
