// What a player of the shipped levels can count on in a battle: no two ships of a side stand
// on neighbouring cells, a sunk ship's cells and ring take no more marks, and an opponent met
// at a new stage has not seen where the player's fleet sailed to.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/AIPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/ships/ShipController.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

using Cells = std::vector<engine::Vector2Int>;

class FairBattleTest : public LevelStartFixture {
 protected:
  static Cells CellsOf(const PlayerEntity& side, const ShipController& ship) {
    Cells cells;
    for (CellNode* cell : side.Field()->GetNodesAs<CellNode>(ship.Collider()->WorldBounds())) cells.push_back(cell->FieldPosition());
    return cells;
  }
  // Every pair of the side's ships afloat that stand on neighbouring cells, diagonals included.
  static std::vector<std::string> TouchingPairs(const PlayerEntity& side) {
    std::vector<std::string> pairs;
    std::vector<ShipController*> ships;
    for (ShipController* ship : side.Ships()) {
      if (ship->Health() > 0.0f && ship->Collider()) ships.push_back(ship);
    }
    for (std::size_t i = 0; i < ships.size(); ++i) {
      for (std::size_t j = i + 1; j < ships.size(); ++j) {
        for (engine::Vector2Int a : CellsOf(side, *ships[i])) {
          for (engine::Vector2Int b : CellsOf(side, *ships[j])) {
            if (std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1) {
              pairs.push_back(ships[i]->GetSceneObject().Name() + " by " + ships[j]->GetSceneObject().Name());
            }
          }
        }
      }
    }
    return pairs;
  }
  // The kept profile put at `level` from the start of the catalogue, its coins, fleet and
  // purchase flags as they were.
  void MoveProfileTo(int level) {
    for (auto it = kept->values.begin(); it != kept->values.end();) {
      const bool keep = it->first.rfind("SHBLVL", 0) == 0 || it->first == "CURRENCY" || it->first == "PLAYER_SHIPS";
      it = keep ? std::next(it) : kept->values.erase(it);
    }
    StartRunAtLevel(level);
  }
  // A new profile at `level` with a full fleet of four kinds.
  void StartFight(int level, int seed) {
    kept = std::make_shared<StoredValues>();
    kept->values["PLAYER_SHIPS"] = std::string("Boat4A$Boat3T$Boat2A$Boat1A");
    StartRunAtLevel(level);
    engine::Random::Seed(seed);
    Press("StartButton");
    Frames(2);
    Press("FightButton");
  }
};

// The levels with the most ships for their fields, on several seeds: both sides' placements
// at the fight's start keep a free cell between ships.
TEST_F(FairBattleTest, NoTwoShipsOfASideStandOnNeighbouringCells) {
  for (int level : {12, 16, 18, 21}) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      StartFight(level, seed);
      ASSERT_TRUE(NextHumanTurn());
      EXPECT_EQ(TouchingPairs(Human()), std::vector<std::string>{});
      EXPECT_EQ(TouchingPairs(Enemy()), std::vector<std::string>{});
      EndRun();
    }
  }
  StartRun();
}

// Once an enemy ship is sunk, a tap on one of its cells or its ring marks nothing.
TEST_F(FairBattleTest, ASunkShipsCellsAndRingTakeNoMark) {
  StartFight(15, 3);
  ShipController* sunk = nullptr;
  while (!sunk && NextHumanTurn()) {
    PlayVolley(Aim::AtShips);
    for (ShipController* ship : Enemy().Ships()) {
      if (ship->Health() <= 0.0f) sunk = ship;
    }
  }
  ASSERT_NE(sunk, nullptr);
  ASSERT_TRUE(NextHumanTurn());
  SettleCamera();
  BaseFieldController* field = Enemy().Field();
  std::vector<CellNode*> wreck = field->GetNodesAs<CellNode>(sunk->Collider()->WorldBounds());
  std::vector<CellNode*> around;
  for (CellNode* cell : wreck) {
    const engine::Vector2Int at = cell->FieldPosition();
    if (CellNode* next = field->GetNodeAs<CellNode>(at.x + 1, at.y)) around.push_back(next);
    if (CellNode* next = field->GetNodeAs<CellNode>(at.x - 1, at.y)) around.push_back(next);
  }
  for (const std::vector<CellNode*>* cells : {&wreck, &around}) {
    for (CellNode* cell : *cells) {
      if (std::find(wreck.begin(), wreck.end(), cell) != wreck.end() && cells != &wreck) continue;
      Tap(ScreenOf(cell->Position()));
      EXPECT_FALSE(cell->IsTargeted()) << cell->GetSceneObject().Name();
      EXPECT_NE(cell->State(), ECellState::None) << cell->GetSceneObject().Name();
    }
  }
}

// The human side's ship hit at stage 1 keeps its lost health into stage 2, where the new
// opponent starts without the former stage's follow-up cells. The player shoots at water until
// the opponent has hit a ship that stays afloat (on the first seed where that happens).
TEST_F(FairBattleTest, ANewStagesOpponentHasNoMemoryOfTheFormerField) {
  bool remembered = false;
  for (int seed = 1; seed <= 8 && !remembered; ++seed) {
    StartFight(16, seed);
    auto* ai = engine::FindComponent<AIPlayerHandler>();
    ASSERT_NE(ai, nullptr);
    std::vector<float> healthAtChange;
    bool wasRemembered = false;
    while (NextHumanTurn() && Level().Stage() == 1) {
      wasRemembered = !ai->HittedShips().empty();
      remembered = remembered || wasRemembered;
      healthAtChange.clear();
      for (ShipController* ship : Human().Ships()) healthAtChange.push_back(ship->Health());
      PlayVolley(remembered ? Aim::AtShips : Aim::AtWater);
    }
    // The player's first turn of stage 2 comes before the new opponent's first volley.
    if (wasRemembered && Level().Stage() == 2) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      EXPECT_TRUE(ai->HittedShips().empty());
      std::vector<float> health;
      for (ShipController* ship : Human().Ships()) health.push_back(ship->Health());
      EXPECT_EQ(health, healthAtChange) << "a damaged ship keeps its lost health";
    }
    remembered = wasRemembered && Level().Stage() == 2;
    EndRun();
  }
  EXPECT_TRUE(remembered) << "on no seed did the opponent of stage 1 hit a ship that stayed afloat";
  StartRun();
}

// The one-purchase rule is per level: a ship bought at level 14 leaves level 18 (the
// same place in the second sea's collection, five levels on) its own purchase, while a
// flag kept by an older build at level 7 still closes level 7's shop.
TEST_F(FairBattleTest, EveryLevelHasItsOwnPurchaseAndOldFlagsKeepTheirLevel) {
  kept = std::make_shared<StoredValues>();
  kept->values["CURRENCY"] = 500;
  kept->values["SHBLVL7"] = 1;
  StartRunAtLevel(14);
  Press("StartButton");
  Frames(2);
  Press("BuyButton");
  EXPECT_FALSE(Interactable("BuyButton"));
  EXPECT_TRUE(StoredFlag("SHBLVL14"));
  for (int level : {18, 21}) {
    EndRun();
    MoveProfileTo(level);
    Press("StartButton");
    Frames(2);
    EXPECT_TRUE(Interactable("BuyButton")) << "level " << level;
  }
  EndRun();
  MoveProfileTo(7);
  Press("StartButton");
  Frames(2);
  EXPECT_FALSE(Interactable("BuyButton"));
}

}  // namespace
}  // namespace journey_test
