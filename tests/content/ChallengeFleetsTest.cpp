// The fleet a challenge's new profile takes into its level: the shipped table gives every
// level after the first a fleet of shipped ships, the entry at or below the level counts, the
// store's fleet key takes it, and a table that breaks its rules is refused by the content check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sstream>

#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentProblems.h"
#include "engine/prefs/MemoryStore.h"
#include "game/meta/ChallengeFleets.h"
#include "game/ships/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace {

class ChallengeFleetsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
  }

  // The content as the program checks it at start-up; its problems, one a line.
  static std::string Checked() {
    std::ostringstream problems;
    salvo::CheckContent(problems);
    return problems.str();
  }
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }
};

TEST_F(ChallengeFleetsTest, EveryLevelAfterTheFirstHasAFleetOfShippedShips) {
  EXPECT_EQ(Checked(), "");
  const ChallengeFleets* shipped = ChallengeFleets::Find();
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->ShipsFor(1), nullptr) << "the first lesson starts with a new player's fleet";
  for (int level = 2; level <= 21; ++level) {
    const std::vector<std::string>* ships = shipped->ShipsFor(level);
    ASSERT_NE(ships, nullptr) << level;
    EXPECT_GE(ships->size(), 1u) << level;
    EXPECT_LE(ships->size(), ChallengeFleets::kMaxShips) << level;
  }
}

TEST_F(ChallengeFleetsTest, TheEntryAtOrBelowTheLevelGoesIntoTheStoredFleet) {
  engine::AssetDatabase::AddFile("Game/ChallengeFleets.json", R"({"type": "ChallengeFleets", "fleets": [
      {"fromLevel": 3, "ships": ["Boat1A"]}, {"fromLevel": 6, "ships": ["Boat2R", "Boat1B"]}]})");
  auto fresh = std::make_unique<engine::MemoryStore>();
  engine::MemoryStore* store = fresh.get();
  engine::PreferenceStore::Install(std::move(fresh));
  ASSERT_EQ(Checked(), "");
  struct Case {
    int level;
    std::string stored;  // the fleet key's value after it
  };
  for (const Case& c : {Case{2, ""}, Case{3, "Boat1A"}, Case{5, "Boat1A"}, Case{6, "Boat2R$Boat1B"}, Case{40, "Boat2R$Boat1B"}}) {
    ChallengeFleets::Equip(c.level);
    EXPECT_EQ(store->GetString(PlayerData::Key), c.stored) << "level " << c.level;
  }
}

TEST_F(ChallengeFleetsTest, AFleetOfNoShipsTooManyOrUnknownOnesOrLevelsOutOfOrderIsRefused) {
  engine::AssetDatabase::AddFile("Game/ChallengeFleets.json", R"({"type": "ChallengeFleets", "fleets": [
      {"fromLevel": 4, "ships": []},
      {"fromLevel": 4, "ships": ["Boat1A", "Boat1A", "Boat1A", "Boat1A", "Boat1A"]},
      {"fromLevel": 9, "ships": ["Raft"]}]})");
  EXPECT_EQ(Checked(),
            "Salvo cannot start: the content in " SALVO_TEST_CONTENT_DIR " has 4 problems:\n"
            "  Game/ChallengeFleets.json: /fleets/2/ships/0: unknown ShipTemplate \"Raft\"\n"
            "  Game/ChallengeFleets.json: /fleets/0/ships: a fleet has 1 to 4 ships, not 0\n"
            "  Game/ChallengeFleets.json: /fleets/1/ships: a fleet has 1 to 4 ships, not 5\n"
            "  Game/ChallengeFleets.json: /fleets/1/fromLevel: the levels must rise from entry to entry\n");
}

}  // namespace
