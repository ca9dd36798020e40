/*
 * Feeds JSON records to the asset database from memory and checks what the typed readers make of
 * them: values and defaults, exact problem lines, the limits of ranges, and masks built from layer
 * names. A fixture registers the record types before each test and clears them afterwards. Each
 * test adds its files first and then either looks records up through FindAs or Instance, or runs
 * Validate and compares the collected lines. A second suite on the same fixture runs a table of
 * single out-of-range values, one test per row.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/physics/LayerTable.h"
#include "game/records/AmmoData.h"
#include "game/records/FieldData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/PlayerSkinData.h"
#include "game/records/PoolIDCollection.h"
#include "game/records/ShipData.h"
#include "tests/support/EngineTest.h"

using engine::AssetDatabase;

namespace {

class SettingsTest : public salvo_test::EngineTest {
 protected:
  // The root names a path that is not meant to exist, so the records come from AddFile alone. The
  // types are registered before a test adds its files, because every JSON text here names one of
  // them in its "type" field.
  void SetUp() override {
    EngineTest::SetUp();
    AssetDatabase::SetContentRoot("/nonexistent-content-root");
    engine::AssetTypes::Register<FieldData>();
    engine::AssetTypes::Register<LevelSettings>();
    engine::AssetTypes::Register<ShipData>();
    engine::AssetTypes::Register<AmmoData>();
    engine::AssetTypes::Register<PlayerSkinData>();
    engine::AssetTypes::Register<PoolIDCollection>();
    engine::AssetTypes::Register<GameSettings>();
    engine::AssetTypes::Register<engine::LayerTable>();
  }
  // Undoes SetUp in reverse: the registered types go first, then the base fixture closes down.
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(SettingsTest, ALevelReadsItsFieldFleetsAndOpponent) {
  AssetDatabase::AddFile("fields/Field8.json",
                         R"({"type": "FieldData", "size": [8, 6], "clearence": 3, "cellSize": [1.5, 1], "cellPad": 0.1})");
  // The three entries of "ships" are three enemy fleets, fought one after another. No ship record
  // is added for Boat1 to Boat3, yet Validate is expected to find nothing, so this check does not
  // resolve ship kinds.
  AssetDatabase::AddFile("levels/A1.json", R"({"type": "LevelSettings", "fieldData": "Field8",
      "environmentID": "Islands", "characterID": "Captain", "weatherID": "Clear", "reward": 40,
      "ships": [{"ships": ["Boat1", "Boat2"]}, {"ships": ["Boat3"]}, {"ships": ["Boat1"]}],
      "aiSettings": {"type": "Custom", "hitPercent": 1, "humanization": 0.2}})");
  ASSERT_TRUE(AssetDatabase::Validate().Empty());
  LevelSettings* level = AssetDatabase::FindAs<LevelSettings>("A1");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->EnemyShips().size(), 3u);  // three stages
  EXPECT_EQ(level->EnemyShips()[0].Ships(), (std::vector<std::string>{"Boat1", "Boat2"}));
  EXPECT_EQ(level->AiSettings().Type(), EAIShootType::Custom);
  EXPECT_FLOAT_EQ(level->AiSettings().HitPercent(), 1.0f);
  // The file gives "aiSettings" without this value, so a partly filled object keeps the defaults
  // of the fields it leaves out.
  EXPECT_FLOAT_EQ(level->AiSettings().ShootDelay(), 0.5f);  // default kept
  ASSERT_NE(level->GetFieldData(), nullptr);
  EXPECT_EQ(level->GetFieldData()->Size(), (engine::Vector2Int{8, 6}));
  EXPECT_EQ(level->GetFieldData()->CellSize(), (engine::Vector2{1.5f, 1}));
}

TEST_F(SettingsTest, ANewShipKindHasOneHealthAndOneShot) {
  // Nothing but the type is given, so every value checked below is the record's own default.
  AssetDatabase::AddFile("ships/Boat.json", R"({"type": "ShipData"})");
  ShipData* boat = AssetDatabase::FindAs<ShipData>("Boat");
  ASSERT_NE(boat, nullptr);
  EXPECT_FLOAT_EQ(boat->Health(), 1.0f);
  EXPECT_EQ(boat->AmmoCount(), 1);
  EXPECT_FLOAT_EQ(boat->LaunchDelay(), 0.3f);
  EXPECT_FLOAT_EQ(boat->LaunchShift(), 0.1f);
}

TEST_F(SettingsTest, BrokenLevelsAreRefused) {
  AssetDatabase::AddFile("fields/Flat.json", R"({"type": "FieldData", "size": [0, 4], "cellSize": [1, -1]})");
  // Holds one bad value and four gaps: an empty fleet list and three pool ids that are left out
  // altogether.
  AssetDatabase::AddFile("levels/Bad.json", R"({"type": "LevelSettings", "fieldData": "Flat", "ships": [],
      "aiSettings": {"hitPercent": 2}})");
  engine::ContentProblems problems = AssetDatabase::Validate();
  // The order counts, because whole vectors are compared. The range problem of Bad.json comes
  // before its missing fleet and ids, although "ships" stands before "aiSettings" in the text. In
  // Flat.json the good elements (4 and 1) give no line, and the index at the end of each path
  // names the bad one.
  std::vector<std::string> expected = {
      "fields/Flat.json: /size/0: value 0 is outside 1..40",
      "fields/Flat.json: /cellSize/1: value -1 is outside 0.1..100",
      "levels/Bad.json: /aiSettings/hitPercent: value 2 is outside 0..1",
      "levels/Bad.json: /ships: a level needs at least one enemy fleet",
      "levels/Bad.json: /environmentID: missing pool id",
      "levels/Bad.json: /characterID: missing pool id",
      "levels/Bad.json: /weatherID: missing pool id",
  };
  EXPECT_EQ(problems.Lines(), expected);
}

// One row of the range table: a file with a single bad value and the line it must give.
struct OutOfRange {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters and digits.
  const char* name;
  const char* file;
  const char* text;
  const char* expected;  // the one problem line of the reading
};

// Each of these once passed the check and then hung a level (or grew its memory without end).
const OutOfRange kOutOfRange[] = {
    {"HealthZero", "ships/Bad.json", R"({"type": "ShipData", "health": 0})",
     "ships/Bad.json: /health: value 0 is outside 1..1000"},
    {"HealthNegativeZero", "ships/Bad.json", R"({"type": "ShipData", "health": -0.0})",
     "ships/Bad.json: /health: value -0 is outside 1..1000"},
    {"NoShots", "ships/Bad.json", R"({"type": "ShipData", "ammoCount": 0})",
     "ships/Bad.json: /ammoCount: value 0 is outside 1..20"},
    {"LaunchShiftHuge", "ships/Bad.json", R"({"type": "ShipData", "launchShift": 100000})",
     "ships/Bad.json: /launchShift: value 100000 is outside 0..10"},
    {"LaunchDelayNegative", "ships/Bad.json", R"({"type": "ShipData", "launchDelay": -0.5})",
     "ships/Bad.json: /launchDelay: value -0.5 is outside 0..10"},
    {"SpeedZero", "ammo/Bad.json", R"({"type": "AmmoData", "speed": 0})",
     "ammo/Bad.json: /speed: value 0 is outside 1..1000"},
    {"SpeedNegativeZero", "ammo/Bad.json", R"({"type": "AmmoData", "speed": -0.0})",
     "ammo/Bad.json: /speed: value -0 is outside 1..1000"},
    {"SpeedDenormal", "ammo/Bad.json", R"({"type": "AmmoData", "speed": 1e-320})",
     "ammo/Bad.json: /speed: value 1e-320 is outside 1..1000"},
    {"TurnDelayHuge", "GameSettings.json", R"({"type": "GameSettings", "turnDelays": [0.5, 1e9]})",
     "GameSettings.json: /turnDelays/1: value 1000000000 is outside 0..10"},
    {"ClearanceHuge", "GameSettings.json", R"({"type": "GameSettings", "shipsClearence": 1000})",
     "GameSettings.json: /shipsClearence: value 1000 is outside 0..10"},
    {"FieldHuge", "fields/Bad.json", R"({"type": "FieldData", "size": [100000, 100000]})",
     "fields/Bad.json: /size/0: value 100000 is outside 1..40"},
    {"FieldSizeTooLarge", "fields/Bad.json", R"({"type": "FieldData", "size": [8, 1e20]})",
     "fields/Bad.json: /size/1: value 1e+20 is outside 1..40"},
    {"CellFlat", "fields/Bad.json", R"({"type": "FieldData", "cellSize": [1, 0]})",
     "fields/Bad.json: /cellSize/1: value 0 is outside 0.1..100"},
    {"CellPadHuge", "fields/Bad.json", R"({"type": "FieldData", "cellPad": 1e30})",
     "fields/Bad.json: /cellPad: value 1e+30 is outside 0..10"},
    {"RewardHuge", "levels/Bad.json", R"({"type": "LevelSettings", "reward": 2000000000})",
     "levels/Bad.json: /reward: value 2000000000 is outside 0..1000000"},
    {"OpponentWaitsForEver", "levels/Bad.json", R"({"type": "LevelSettings", "aiSettings": {"startDelay": 1e9}})",
     "levels/Bad.json: /aiSettings/startDelay: value 1000000000 is outside 0..10"},
};

class SettingsRangeTest : public SettingsTest, public ::testing::WithParamInterface<OutOfRange> {};

// The expected list has exactly one line, so the test fails both when the bad value passes and
// when it brings further lines with it. In the FieldHuge row both elements of the size are too
// large, yet only /size/0 is named: one line for the pair.
TEST_P(SettingsRangeTest, AValueThatWouldKeepALevelFromEndingIsRefusedWithItsRange) {
  AssetDatabase::AddFile(GetParam().file, GetParam().text);
  // The returned list is left alone and Problems() is read instead. The level rows have no fleets
  // and no pool ids, which would add lines to the list Validate returns, as the broken level above
  // shows; Problems() is expected to hold just the line of the reading.
  AssetDatabase::Validate();
  EXPECT_EQ(AssetDatabase::Problems().Lines(), std::vector<std::string>{GetParam().expected});
}

// Names each test after its row instead of its index, so a failure shows which value was let
// through.
INSTANTIATE_TEST_SUITE_P(Values, SettingsRangeTest, ::testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheEdgesOfEveryRangeAreAllowed) {
  // Health 1 is a lower limit, 20 shots and a delay of 10 are upper ones. A shift of -0.0 compares
  // equal to 0 and so lies within 0..10, while the same -0.0 as health is refused for being below
  // 1.
  AssetDatabase::AddFile("ships/Edge.json",
                         R"({"type": "ShipData", "health": 1, "ammoCount": 20, "launchDelay": 10, "launchShift": -0.0})");
  AssetDatabase::AddFile("ammo/Edge.json", R"({"type": "AmmoData", "speed": 1})");
  // Takes one limit of each kind from both ends: 40 and 1 for the size, 0.1 and 100 for the cell.
  // 0.1 has no exact binary form, so the comparison must still accept it as the limit itself.
  AssetDatabase::AddFile("fields/Edge.json", R"({"type": "FieldData", "size": [40, 1], "cellSize": [0.1, 100]})");
  AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "turnDelays": [0, 10]})");
  AssetDatabase::Validate();
  // The streamed part runs only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(AssetDatabase::Problems().Empty()) << AssetDatabase::Problems().Lines().front();
  // Three files share the stem "Edge"; the requested type decides which record is found.
  ShipData* ship = AssetDatabase::FindAs<ShipData>("Edge");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->AmmoCount(), 20);
  // An equality check could not see this, because -0.0 == 0.0 holds; only the sign bit tells them
  // apart.
  EXPECT_FALSE(std::signbit(ship->LaunchShift())) << "-0 is kept as +0";
  EXPECT_EQ(AssetDatabase::FindAs<FieldData>("Edge")->Size(), (engine::Vector2Int{40, 1}));
  EXPECT_EQ(GameSettings::Instance()->TurnDelays(), (engine::Vector2{0, 10}));
}

TEST_F(SettingsTest, GameSettingsMasksFollowTheLayerTable) {
  AssetDatabase::AddFile("LayerTable.json",
                         R"({"type": "LayerTable", "layers": [{"layer": 8, "name": "Ship"}, {"layer": 9, "name": "Cell"}]})");
  AssetDatabase::AddFile("skins/Blue.json", R"({"type": "PlayerSkinData", "materials": ["HullBlue"]})");
  AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "turnDelays": [0.25, 2],
      "humanSkin": "Blue", "shipMask": ["Ship"], "cellMask": ["Cell"]})");
  // The masks are written as layer names, so the table is applied before the settings are first
  // fetched; the names must be known when they are turned into bits.
  AssetDatabase::FindAs<engine::LayerTable>("LayerTable")->Apply();
  GameSettings* settings = GameSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // Layer 8 gives bit 8, which is 256, and layer 9 below gives 512.
  EXPECT_EQ(settings->ShipMask(), 1u << 8);
  EXPECT_EQ(settings->CellMask(), 1u << 9);
  EXPECT_EQ(settings->TurnDelays(), (engine::Vector2{0.25f, 2}));
  ASSERT_NE(settings->HumanSkin(), nullptr);
  EXPECT_EQ(settings->HumanSkin()->Materials(), (std::vector<std::string>{"HullBlue"}));
  // The file names a human skin only; a reference that is left out reads as null.
  EXPECT_EQ(settings->AiSkin(), nullptr);
}

}  // namespace
