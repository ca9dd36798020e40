/*
 * Checks how ShipsManager turns a list of pool ids into groups by deck count. Init borrows a copy
 * of each listed boat, measures it against the shared cell size and gives it back; GetShips,
 * HasShips and GetRandomShip then answer from the groups. The tests therefore change the cell size
 * or the id list before Init and read afterwards.
 */
#include <set>

#include "engine/core/Random.h"
#include "tests/game/ships/ShipsFixture.h"

using Strings = std::vector<std::string>;

namespace ships_test {
namespace {

class ShipsManagerTest : public ShipsFixture {};

TEST_F(ShipsManagerTest, GroupsIdsByDecksInCatalogueOrderAndGivesEveryCopyBack) {
  ASSERT_EQ(ShipsManager::Instance(), manager);
  manager->Init();
  EXPECT_EQ(manager->GetShips(1), (Strings{"SmallA", "SmallB"}));
  EXPECT_EQ(manager->GetShips(2), (Strings{"Mid"}));
  EXPECT_EQ(manager->GetShips(3), (Strings{"Large"}));
  EXPECT_TRUE(manager->HasShips(1));
  EXPECT_FALSE(manager->HasShips(4));
  EXPECT_FALSE(manager->HasShips(0));
  EXPECT_TRUE(manager->GetShips(4).empty());
  // The pool holds a single copy per id, so a count of 1 proves that the copy was returned.
  for (const std::string& id : kCatalogueIds) EXPECT_EQ(pool->FreeCount(id), 1u) << id;
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ShipsManagerTest, DecksFollowTheSharedCellSize) {
  GridScale::Init({1.0f, 1.0f});  // a 2 x 2 cell boat at 1 x 1 cells: 2n x 2 cells
  manager->Init();
  EXPECT_EQ(manager->GetShips(4), (Strings{"SmallA", "SmallB"}));
  EXPECT_EQ(manager->GetShips(8), (Strings{"Mid"}));
  EXPECT_EQ(manager->GetShips(12), (Strings{"Large"}));
  EXPECT_FALSE(manager->HasShips(1));
}

TEST_F(ShipsManagerTest, EachInitAppendsEveryIdOnceMore) {
  manager->Init();
  manager->Init();
  // Init does not empty the groups first, so a second run repeats the whole sequence after the
  // first.
  EXPECT_EQ(manager->GetShips(1), (Strings{"SmallA", "SmallB", "SmallA", "SmallB"}));
  EXPECT_EQ(manager->GetShips(3), (Strings{"Large", "Large"}));
}

TEST_F(ShipsManagerTest, GetShipsIsACopyOfTheGroup) {
  manager->Init();
  Strings group = manager->GetShips(1);
  group.clear();
  EXPECT_EQ(manager->GetShips(1).size(), 2u);
}

TEST_F(ShipsManagerTest, AnIdThePoolLacksIsSkippedAndTheRestCatalogued) {
  collection->ids = {"Ghost", "Mid"};
  manager->Init();
  EXPECT_EQ(manager->GetShips(2), (Strings{"Mid"}));
  EXPECT_FALSE(manager->HasShips(0));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Requested object \"Ghost\" didnt represented in objects pool!"), 1);
}

TEST_F(ShipsManagerTest, RandomShipIsTheSeededIndexOfItsGroup) {
  manager->Init();
  engine::Random::Seed(17);
  const Strings group = manager->GetShips(1);
  Strings expected;
  // The upper bound is exclusive, so the index is 0 or 1. Seeding again with 17 replays these
  // numbers, which matches only if GetRandomShip uses one draw per call.
  for (int i = 0; i < 20; ++i) expected.push_back(group[static_cast<std::size_t>(engine::Random::Range(0, 2))]);
  engine::Random::Seed(17);
  Strings drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(manager->GetRandomShip(1));
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), (std::set<std::string>{"SmallA", "SmallB"}));
  EXPECT_EQ(manager->GetRandomShip(3), "Large");
}

TEST_F(ShipsManagerTest, RandomShipOfAMissingGroupIsEmpty) {
  manager->Init();
  EXPECT_EQ(manager->GetRandomShip(4), "");
}

}  // namespace
}  // namespace ships_test
