// A new player's first levels in the shipped game, through the screens and the field as a
// finger meets them: the three lessons in order (the shop closed until the shooting lesson is
// passed), the reward wheel's bonus, buying with coins and through a rewarded advertisement
// that pays or does not, merging by drag, the advertising service's interstitial cadence and
// rate prompt, a second run that continues from the store, and a lost level retried.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/CellNode.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/TutorialStageMerging.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/meta/UIStage.h"
#include "game/meta/UIStagesBar.h"
#include "game/presentation/UIHealthBar.h"
#include "game/presentation/UIShipItem.h"
#include "game/ships/ShipController.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

using Strings = std::vector<std::string>;

class PlayerJourneyTest : public JourneyFixture {
 protected:
  Strings FleetIds() const {
    Strings ids;
    for (ShipController* ship : Human().Ships()) ids.push_back(ship->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->ID());
    return ids;
  }
  std::vector<int> FleetDecks() const {
    std::vector<int> decks;
    for (ShipController* ship : Human().Ships()) decks.push_back(MergeHandles::DecksOf(*ship));
    return decks;
  }
  // The stored fleet string's ids.
  Strings StoredFleet() const {
    Strings ids;
    std::string fleet = StoredString("PLAYER_SHIPS");
    for (std::size_t at = 0; !fleet.empty();) {
      at = fleet.find('$');
      ids.push_back(fleet.substr(0, at));
      fleet = at == std::string::npos ? "" : fleet.substr(at + 1);
    }
    return ids;
  }
  // The buy button's one-purchase flag of the running level.
  bool BoughtAtThisLevel() const {
    const int position = Core::Data::Config::LoaderSettings::Instance()->CurrentLevel();
    return Store().GetInt(std::string(UIShipBuyButton::ClickedKeyPrefix) + std::to_string(position), 0) == 1;
  }
  static bool OnShipCell(const std::vector<CellNode*>& ships, const CellNode* cell) {
    return std::find(ships.begin(), ships.end(), cell) != ships.end();
  }
  bool Until(const std::function<bool()>& condition, int frames = 60 * 10) { return engine::FrameLoop::RunUntil(condition, frames); }

  static engine::Vector2 PointerAt() {
    return engine::FindObject("Pointer")->GetComponent<engine::RectTransform>()->anchoredPosition;
  }
  static std::size_t Icons(const char* bar) {
    return engine::FindObject(bar)->GetComponentsInChildren<UIShipItem>().size();
  }

  // The stages bar of the collection, a ship icon per ship of each side, a health bar on a
  // world-space canvas over every ship.
  void ExpectStandingDisplays(std::size_t stages, std::size_t done) {
    auto* bar = engine::FindComponent<UIStagesBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Stages().size(), stages);
    for (std::size_t i = 0; i < stages; ++i) EXPECT_EQ(bar->Stages()[i]->IsCompleted(), i < done) << "stage " << i;
    EXPECT_EQ(Icons("OwnShips"), Human().Ships().size());
    EXPECT_EQ(Icons("EnemyShips"), Enemy().Ships().size());
    for (PlayerEntity* side : {&Human(), &Enemy()}) {
      for (ShipController* ship : side->Ships()) {
        auto* health = ship->GetSceneObject().GetComponentInChildren<UIHealthBar>(true);
        ASSERT_NE(health, nullptr);
        EXPECT_FALSE(health->GetSceneObject().GetComponent<engine::Canvas>()->IsScreenSpace());
      }
    }
  }

  void StartLevel() {
    Press("StartButton");
    Frames(2);
  }

  void PassTheShootingLessonWithTheWheelsBonus();
  void BuyWithCoinsAtTheShipAddingLesson();
  void MergeAndBuyThroughAdvertisementsAtTheMergingLesson();
};

// The first human turn points at open water, the second at a ship and passes the lesson;
// the shop stays closed before it. The win's wheel is stopped at 350 degrees, read as -10,
// which the first zone holding it (-30..-10) pays x3.
void PlayerJourneyTest::PassTheShootingLessonWithTheWheelsBonus() {
  ASSERT_EQ(SceneName(), "Tutorial_1");
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 1");
  EXPECT_EQ(FleetDecks(), (std::vector<int>{1})) << "a new player starts with one one-deck ship";
  EXPECT_EQ(StoredFleet(), FleetIds());
  StartLevel();
  EXPECT_FALSE(Shown("Shop")) << "before the shooting lesson the rules press Fight themselves";
  EXPECT_FALSE(StoredFlag("TUT_SHOOT"));

  auto* lesson = engine::FindComponent<TutorialStageShooting>();
  ASSERT_TRUE(NextHumanTurn());
  ASSERT_TRUE(lesson && lesson->Target());
  EXPECT_TRUE(Shown("Hand"));
  EXPECT_FALSE(OnShipCell(EnemyShipCells(), lesson->Target())) << "the first shot is shown on open water";
  PlayVolley(Aim::FollowHand);
  ASSERT_TRUE(NextHumanTurn());
  EXPECT_TRUE(OnShipCell(EnemyShipCells(), lesson->Target()));
  EXPECT_TRUE(StoredFlag("TUT_SHOOT"));
  ASSERT_TRUE(PlayBattle(Aim::FollowHand));
  ASSERT_TRUE(WaitForEndScreen(true));
  EXPECT_EQ(StoredInt("TUTORIALSTAGE"), 1);
  EXPECT_EQ(TextOf("Reward"), "20");

  const engine::Vector2 pointer = PointerAt();
  Frames(10);
  EXPECT_NE(PointerAt(), pointer) << "the wheel swings";
  Press("Bonus");
  ASSERT_EQ(ads->PendingRewardedCount(), 1u);
  engine::FindObject("Arrow")->GetTransform().SetLocalEulerAngles({0, 0, 350});
  ASSERT_TRUE(Until([this] { return StoredInt("CURRENCY") == 60; }, 30));
  EXPECT_EQ(TextOf("Reward"), "60");
  ASSERT_TRUE(WaitForLevel("Tutorial_2"));
  EXPECT_EQ(StoredInt("CUR_LVL"), 2);
  EXPECT_TRUE(AnalyticsEvents("interstitial_shown").empty());
}

// The hand pulses over the buy button while Fight is locked; the purchase ends the lesson.
void PlayerJourneyTest::BuyWithCoinsAtTheShipAddingLesson() {
  EXPECT_EQ(TextOf("Coins"), "60");
  StartLevel();
  EXPECT_TRUE(Shown("BuyHand"));
  EXPECT_FALSE(Interactable("FightButton"));
  EXPECT_FALSE(Shown("AdMark")) << "60 coins pay for a ship";
  EXPECT_TRUE(Shown("PriceTag"));
  EXPECT_EQ(TextOf("Price"), "60");
  Press("BuyButton");
  EXPECT_EQ(StoredInt("CURRENCY"), 0);
  EXPECT_EQ(FleetDecks(), (std::vector<int>{1, 1}));
  Frames(1);
  EXPECT_EQ(Icons("OwnShips"), 2u) << "the bought ship shows in the bar before the fight";
  EXPECT_EQ(StoredFleet(), FleetIds());
  EXPECT_TRUE(StoredFlag("TUT_SHIPADD"));
  EXPECT_TRUE(BoughtAtThisLevel());
  EXPECT_FALSE(Shown("BuyHand"));
  EXPECT_FALSE(Interactable("BuyButton")) << "one ship per level";
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  ExpectStandingDisplays(3, 1);
  ASSERT_TRUE(PlayBattle(Aim::AtShips));
  ASSERT_TRUE(WaitForEndScreen(true));
  Press("Next");
  ASSERT_TRUE(WaitForLevel("Tutorial_3"));
  EXPECT_EQ(StoredInt("CURRENCY"), 30);
  EXPECT_EQ(StoredInt("TUTORIALSTAGE"), 2);
}

// The lesson drags the first ship onto the second with simulated touches, gives the player two
// new one-deck ships and waits for the player's own drag. Short of coins, the buy button
// then asks for an advertisement: one that does not pay buys nothing, one that pays buys.
void PlayerJourneyTest::MergeAndBuyThroughAdvertisementsAtTheMergingLesson() {
  StartLevel();
  EXPECT_TRUE(StoredFlag("TUT_MERGE"));
  EXPECT_FALSE(Interactable("FightButton"));
  EXPECT_FALSE(Interactable("BuyButton"));
  SettleCamera();
  const std::vector<ShipController*> shown = Human().Ships();
  ASSERT_EQ(shown.size(), 2u);
  Drag(ScreenOf(shown[0]->GetTransform().Position()), ScreenOf(shown[1]->GetTransform().Position()));
  EXPECT_EQ(FleetDecks(), (std::vector<int>{1, 1})) << "the pair waits for the demonstration";
  ASSERT_TRUE(Until([this] { return FleetDecks() == std::vector<int>{2}; })) << "the demonstration merges the pair";
  EXPECT_EQ(StoredFleet(), FleetIds());
  ASSERT_TRUE(Until([this] { return FleetDecks() == std::vector<int>{1, 1} && Shown("Hand"); })) << "the player's turn";
  EXPECT_FALSE(Interactable("FightButton"));
  Frames(1);
  EXPECT_EQ(Icons("OwnShips"), 2u) << "the lesson's new pair shows in the bar";

  SettleCamera();
  std::vector<ShipController*> pair = Human().Ships();
  Drag(ScreenOf(pair[0]->GetTransform().Position()), ScreenOf(pair[1]->GetTransform().Position()));
  ASSERT_TRUE(Until([this] { return FleetDecks() == std::vector<int>{2}; }, 30)) << "the player's drag merges";
  EXPECT_EQ(StoredFleet(), FleetIds());
  Frames(1);
  EXPECT_EQ(Icons("OwnShips"), 1u) << "the merged ship replaces its pair in the bar";
  EXPECT_FALSE(Shown("MergingLesson"));
  EXPECT_TRUE(Interactable("FightButton"));

  EXPECT_TRUE(Shown("AdMark")) << "30 coins do not pay for a ship";
  EXPECT_FALSE(Shown("PriceTag")) << "the advertisement's ship says Free instead of a price";
  ads->SetRewardedScript(engine::RewardedScript::Never);
  Press("BuyButton");
  Frames(2);
  EXPECT_EQ(FleetDecks(), (std::vector<int>{2}));
  EXPECT_FALSE(BoughtAtThisLevel());
  ads->SetRewardedScript(engine::RewardedScript::Always);
  Press("BuyButton");
  Frames(2);
  EXPECT_EQ(FleetDecks(), (std::vector<int>{2, 1}));
  EXPECT_EQ(StoredFleet(), FleetIds());
  EXPECT_EQ(StoredInt("CURRENCY"), 30) << "an advertisement's ship costs no coins";
  EXPECT_TRUE(BoughtAtThisLevel());

  Press("FightButton");
  ASSERT_TRUE(PlayBattle(Aim::AtShips));
  ASSERT_TRUE(WaitForEndScreen(true));
  EXPECT_EQ(AnalyticsEvents("rate_app_requested").size(), 1u) << "winning level 3 asks for a rating";
  Press("Next");
  ASSERT_TRUE(WaitForLevel("Level_A1"));
  EXPECT_EQ(AnalyticsEvents("interstitial_shown").size(), 1u) << "an interstitial follows every third level";
  EXPECT_EQ(StoredInt("CURRENCY"), 70);
  EXPECT_EQ(StoredInt("TUTORIALSTAGE"), 3);
  EXPECT_EQ(StoredInt("TUT_PASS"), 1);
  EXPECT_EQ(StoredInt("CUR_LVL"), 4);
}

TEST_F(PlayerJourneyTest, ANewPlayerLearnsShootingShipAddingAndMergingAndTheNextRunContinues) {
  PassTheShootingLessonWithTheWheelsBonus();
  if (HasFatalFailure()) return;
  BuyWithCoinsAtTheShipAddingLesson();
  if (HasFatalFailure()) return;
  MergeAndBuyThroughAdvertisementsAtTheMergingLesson();
  if (HasFatalFailure()) return;
  const Strings fleet = StoredFleet();

  EndRun();
  StartRun();
  EXPECT_EQ(SceneName(), "Level_A1");
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 4");
  EXPECT_EQ(TextOf("Coins"), "70");
  EXPECT_EQ(FleetIds(), fleet);
  for (const char* lesson : {"ShootingLesson", "ShipAddingLesson", "MergingLesson"}) EXPECT_FALSE(Shown(lesson)) << lesson;
  StartLevel();
  EXPECT_TRUE(Shown("Shop"));
  EXPECT_TRUE(Interactable("BuyButton"));
}

// A player whose advertisement did not pay at the ship-adding lesson still gets Fight back,
// and comes to the merging lesson with one ship: the lesson gives the second one it needs.
TEST_F(PlayerJourneyTest, AnUnpaidAdvertisementAtTheShipAddingLessonLeavesBothLessonsPlayable) {
  EndRun();
  for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
           {"TUTORIALSTAGE", 1}, {"TUT_SHOOT", 1}, {"CUR_LVL", 2}, {"CUR_SET_LVL", 1}, {"TUT_PASS", -1}}) {
    kept->values[key] = value;
  }
  kept->values["PLAYER_SHIPS"] = std::string("Boat1A");
  StartRun();
  ads->SetRewardedScript(engine::RewardedScript::Never);
  ASSERT_EQ(SceneName(), "Tutorial_2");
  StartLevel();
  EXPECT_TRUE(Shown("AdMark"));
  Press("BuyButton");
  Frames(2);
  EXPECT_EQ(FleetDecks(), (std::vector<int>{1}));
  EXPECT_TRUE(StoredFlag("TUT_SHIPADD"));
  Press("FightButton");
  ASSERT_TRUE(NextHumanTurn());
  ExpectStandingDisplays(3, 1);
  ASSERT_TRUE(PlayBattle(Aim::AtShips));
  ASSERT_TRUE(WaitForEndScreen(true));
  Press("Next");
  ASSERT_TRUE(WaitForLevel("Tutorial_3"));

  StartLevel();
  EXPECT_TRUE(log.Contains(TutorialStageMerging::kGivenShips));
  EXPECT_EQ(FleetDecks(), (std::vector<int>{1, 1}));
  EXPECT_EQ(StoredFleet(), FleetIds());
  ASSERT_TRUE(Until([this] { return FleetDecks() == std::vector<int>{2}; })) << "the demonstration merges the given pair";
  ASSERT_TRUE(Until([this] { return FleetDecks() == std::vector<int>{1, 1} && Shown("Hand"); }));
  EXPECT_FALSE(log.Contains(TutorialStageMerging::kTooFewShips));
}

// A level won by the first volley ends the shooting lesson before its second turn: the lesson
// still counts as passed, so the shop opens from the next level on.
TEST_F(PlayerJourneyTest, AShootingLessonWonByItsFirstVolleyStillOpensTheShop) {
  StartLevel();
  ASSERT_TRUE(NextHumanTurn());
  PlayVolley(Aim::AtShips);
  ASSERT_TRUE(WaitForEndScreen(true));
  EXPECT_TRUE(StoredFlag("TUT_SHOOT"));
  Press("Next");
  ASSERT_TRUE(WaitForLevel("Tutorial_2"));
  StartLevel();
  EXPECT_TRUE(Shown("Shop"));
  EXPECT_TRUE(Shown("BuyHand"));
}

// A lost level keeps the player where they were: the same level again on Retry, with the same
// fleet and coins, and the loss reported with that level's number.
TEST_F(PlayerJourneyTest, ALostLevelIsPlayedAgainOnRetryWithNothingGainedOrLost) {
  EndRun();
  for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{{"TUT_PASS", 1}, {"TUTORIALSTAGE", 3}, {"TUT_SHOOT", 1},
                                                                            {"CUR_SET_ID", 1}, {"CUR_SET_LVL", 8}, {"CUR_LVL", 21},
                                                                            {"CURRENCY", 15}}) {
    kept->values[key] = value;
  }
  kept->values["PLAYER_SHIPS"] = std::string("Boat1A");
  StartRun();
  ASSERT_EQ(SceneName(), "Level_B9");
  StartLevel();
  Press("FightButton");
  ASSERT_TRUE(PlayBattle(Aim::AtWater));
  ASSERT_TRUE(WaitForEndScreen(false));
  EXPECT_FALSE(Shown("WinScreen"));
  EXPECT_EQ(TextOf("LoseHint"), "Buy or merge ships, then try again");
  const std::vector<std::string> failed = AnalyticsEvents("level_failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find("\"level\":21"), std::string::npos) << failed[0];
  Press("Retry");
  ASSERT_TRUE(WaitForLevel("Level_B9"));
  EXPECT_EQ(StoredInt("CUR_LVL"), 21);
  EXPECT_EQ(StoredInt("CURRENCY"), 15);
  EXPECT_EQ(FleetIds(), (Strings{"Boat1A"}));
  EXPECT_TRUE(Shown("StartButton"));
}

}  // namespace
}  // namespace journey_test
