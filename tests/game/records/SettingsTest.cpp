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
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(SettingsTest, ALevelReadsItsFieldFleetsAndOpponent) {
  AssetDatabase::AddFile("fields/Field8.json",
                         R"({"type": "FieldData", "size": [8, 6], "clearence": 3, "cellSize": [1.5, 1], "cellPad": 0.1})");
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
  EXPECT_FLOAT_EQ(level->AiSettings().ShootDelay(), 0.5f);  // default kept
  ASSERT_NE(level->GetFieldData(), nullptr);
  EXPECT_EQ(level->GetFieldData()->Size(), (engine::Vector2Int{8, 6}));
  EXPECT_EQ(level->GetFieldData()->CellSize(), (engine::Vector2{1.5f, 1}));
}

TEST_F(SettingsTest, ANewShipKindHasOneHealthAndOneShot) {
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
  AssetDatabase::AddFile("levels/Bad.json", R"({"type": "LevelSettings", "fieldData": "Flat", "ships": [],
      "aiSettings": {"hitPercent": 2}})");
  engine::ContentProblems problems = AssetDatabase::Validate();
  std::vector<std::string> expected = {
      "levels/Bad.json: /aiSettings/hitPercent: value 2 is outside 0..1",
      "fields/Flat.json: /size: a field needs at least one cell each way",
      "fields/Flat.json: /cellSize: cells need a positive size",
      "levels/Bad.json: /ships: a level needs at least one enemy fleet",
      "levels/Bad.json: /environmentID: missing pool id",
      "levels/Bad.json: /characterID: missing pool id",
      "levels/Bad.json: /weatherID: missing pool id",
  };
  EXPECT_EQ(problems.Lines(), expected);
}

TEST_F(SettingsTest, GameSettingsMasksFollowTheLayerTable) {
  AssetDatabase::AddFile("LayerTable.json",
                         R"({"type": "LayerTable", "layers": [{"layer": 8, "name": "Ship"}, {"layer": 9, "name": "Cell"}]})");
  AssetDatabase::AddFile("skins/Blue.json", R"({"type": "PlayerSkinData", "materials": ["HullBlue"]})");
  AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "turnDelays": [0.25, 2],
      "humanSkin": "Blue", "shipMask": ["Ship"], "cellMask": ["Cell"]})");
  AssetDatabase::FindAs<engine::LayerTable>("LayerTable")->Apply();
  GameSettings* settings = GameSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->ShipMask(), 1u << 8);
  EXPECT_EQ(settings->CellMask(), 1u << 9);
  EXPECT_EQ(settings->TurnDelays(), (engine::Vector2{0.25f, 2}));
  ASSERT_NE(settings->HumanSkin(), nullptr);
  EXPECT_EQ(settings->HumanSkin()->Materials(), (std::vector<std::string>{"HullBlue"}));
  EXPECT_EQ(settings->AiSkin(), nullptr);
}

}  // namespace
