// The content check that every level's fleets can be placed on their fields.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentProblems.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/ShipData.h"
#include "game/scenes/FleetFit.h"
#include "game/scenes/ShipTemplate.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector2Int;

// Each case gives a field, the ships' footprints and the free cells required between ships.
TEST(FleetFitTest, PackingKeepsTheGapBetweenShipsAndTriesBothOrientations) {
  struct Case {
    Vector2Int field;
    std::vector<Vector2Int> ships;
    int gap;
    bool packs;
  };
  // The gap counts between ships and not toward the border, so a single ship fits even with a gap
  // of 6. Two 2 x 2 ships need 2 + 1 + 2 = 5 cells in a line, which is why they fail on 4 x 4 and
  // fit on 5 x 5. On 6 x 6 a third in line would need 8, so a fifth such ship has no room.
  const Case cases[] = {
      {{6, 6}, {{3, 1}, {3, 1}, {3, 1}}, 1, true},         // three rows with a free row between
      {{6, 6}, {{3, 1}, {3, 1}, {3, 1}, {3, 1}}, 1, true},  // the fourth stands turned beside them
      {{6, 6}, {{3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}}, 1, false},
      {{6, 6}, {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}, 1, false},
      {{4, 4}, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, 0, true},  // no gap: the field is tiled
      {{4, 4}, {{2, 2}, {2, 2}}, 1, false},
      {{5, 5}, {{2, 2}, {2, 2}}, 1, true},
      {{4, 1}, {{1, 4}}, 0, true},                          // only the turned orientation fits
      {{6, 6}, {{1, 1}}, 6, true},
      {{6, 6}, std::vector<Vector2Int>(40, Vector2Int{1, 1}), 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FleetFit::Packs(c.field, c.ships, c.gap), c.packs)
        << c.field.x << "x" << c.field.y << " with " << c.ships.size() << " ships, gap " << c.gap;
  }
}

TEST(FleetFitTest, GapCellsAreTheClearanceRoundedUpToWholeCells) {
  struct Case {
    float clearance;
    int gap;
  };
  // A clearance of 0.1 already costs a whole cell, while exactly 1.0 stays at one and is not
  // pushed up to two.
  for (Case c : {Case{0.0f, 0}, Case{0.1f, 1}, Case{0.5f, 1}, Case{1.0f, 1}, Case{1.2f, 2}, Case{2.5f, 3}}) {
    EXPECT_EQ(FleetFit::GapCells(c.clearance), c.gap) << c.clearance;
  }
}

// Holds a small set of content in memory: one 4 x 4 field and ship kinds of 1 and 4 cells. Each
// test adds only the level.
class FleetFitContentTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetTypes::Register<GameSettings>();
    engine::AssetTypes::Register<LevelSettings>();
    engine::AssetTypes::Register<FieldData>();
    engine::AssetTypes::Register<ShipData>();
    engine::AssetTypes::Register<ShipTemplate>();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    // The clearance of 0.5 rounds up to one cell, the "1 free cell(s)" of the expected message.
    engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipsClearence": 0.5})");
    engine::AssetDatabase::AddFile("Sea4.json", R"({"type": "FieldData", "name": "Sea4", "size": [4, 4], "cellSize": [1, 1]})");
    engine::AssetDatabase::AddFile("Hull.json", R"({"type": "ShipData", "name": "Hull", "health": 1})");
    engine::AssetDatabase::AddFile("One.json", R"({"type": "ShipTemplate", "name": "One", "shipData": "Hull", "cells": [1, 1]})");
    engine::AssetDatabase::AddFile("Four.json", R"({"type": "ShipTemplate", "name": "Four", "shipData": "Hull", "cells": [4, 1]})");
  }

  // Writes the level under the same name each time, with the given fleets set into its text, and
  // returns the lines the check reports. The argument must therefore be a valid JSON array.
  std::vector<std::string> Problems(const std::string& fleets) {
    engine::AssetDatabase::AddFile("L.json", R"({"type": "LevelSettings", "fieldData": "Sea4", "environmentID": "E",
        "characterID": "C", "weatherID": "W", "ships": )" + fleets + "}");
    engine::ContentProblems problems;
    FleetFit::Check(problems);
    return problems.Lines();
  }
};

TEST_F(FleetFitContentTest, EachUnplaceableFleetOrKindIsOneProblemWithItsPath) {
  struct Case {
    const char* fleets;
    std::vector<std::string> problems;
  };
  // The ship of 4 cells fills one row and leaves room for the small one two rows away. Five single
  // cells do not fit: with a gap of one, a side of 4 holds two, so the field holds 2 x 2 = 4. An
  // unknown kind is reported by its own path, with no second problem about the fit.
  const Case cases[] = {
      {R"([{"ships": ["One", "Four"]}])", {}},
      {R"([{"ships": ["One"]}, {"ships": ["Boat9Z"]}])", {"L.json: /ships/1/ships/0: unknown ship kind \"Boat9Z\""}},
      {R"([{"ships": ["One", "One", "One", "One", "One"]}])",
       {"L.json: /ships/0/ships: the fleet does not fit the 4x4 field with 1 free cell(s) between ships; use fewer or "
        "smaller ships or a larger field"}},
  };
  // Comparing the full list also catches extra problems, not just missing ones.
  for (const Case& c : cases) EXPECT_EQ(Problems(c.fleets), c.problems) << c.fleets;
}

}  // namespace
