// The shipped game from its first scene: the loader brings up the catalogue's first level,
// the level is built from the shipped content and templates, and the battle starts.
#include <memory>
#include <sstream>

#include "app/ContentTypes.h"
#include "app/StartupCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/platform/Input.h"
#include "engine/prefs/MemoryStore.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/battle/LevelController.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/ShipTemplate.h"
#include "game/field/GridScale.h"
#include "game/records/FieldData.h"
#include "game/records/LevelSettings.h"
#include "framework/loader/LoaderSettings.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

namespace {

// Boots the real scenes over an empty in-memory preference store and follows the game into its
// first battle. Loading the boot scene leads to a level record in LevelController::Data, which the
// tests wait for before they touch players, ships or fields. Raising the start event then sets the
// fleets sailing to their places, and the turn manager opens the first turn. That record and the
// preference store are global, so set-up and tear-down have to replace both.
class GameFlowTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A new store for each set-up keeps progress saved by one test out of the next, which is what
    // makes the profile a fresh one.
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AssetDatabase::SetContentRoot(SALVO_TEST_CONTENT_DIR);
    std::ostringstream problems;
    // Runs after the content root is set, so the shipped directory is what gets checked. Failing
    // here shows the content problems themselves instead of a level that never appears.
    ASSERT_TRUE(salvo::CheckContent(problems)) << problems.str();
    LevelScene::RegisterScenes();
  }
  void TearDown() override {
    // The level record goes first, while the asset types and the engine it was built on still
    // exist. The preference store goes last, so whatever runs during the engine's own tear-down
    // still finds one.
    LevelController::Data.reset();
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  // Collects the log lines above plain information, one per row. It is streamed into assertions,
  // which evaluate it only when they fail.
  std::string Problems() const {
    std::string text;
    for (const auto& line : log.Lines()) {
      if (line.level != engine::LogLevel::Information) text += line.text + "\n";
    }
    return text;
  }
};

// An empty component that serves as the sender the start event needs; it has no behaviour of its
// own.
struct StartControl : engine::Component {};

TEST_F(GameFlowTest, AFreshProfileStartsTheTutorialsFirstBattle) {
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  // The record appears some time after the scene load is requested, so frames are run until it
  // exists. RunUntil returns false when its limit passes first, and the logged problems then
  // explain why.
  ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return LevelController::Data != nullptr; }, 20)) << Problems();
  EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tutorial_1");
  SharedData* data = LevelController::Data.get();
  ASSERT_EQ(data->PlayerCount(), 2u);
  EXPECT_EQ(data->HumanPlayer()->Ships().size(), 1u);  // a new player's random one-deck ship
  EXPECT_EQ(data->Player(1)->Ships().size(), 1u);

  auto* control = engine::SceneObject::Create("Start")->AddComponent<StartControl>();
  int turns = 0;
  // Added before the start event is raised, so the first turn cannot begin unheard.
  TurnManager::Instance()->onTurnStarted.Add([&turns](PlayerEntity*) { ++turns; });
  EventisOrrinExtension::OnEvent(control, EventsGame::OnStartLVLPressed);
  bool started = engine::FrameLoop::RunUntil([&turns] { return turns > 0; }, 60 * 20);
  // Gathers each ship's position, whether it has reached its spot and the cell it is heading for.
  // When the battle does not start in time, this shows which ship is still sailing.
  std::string where;
  for (PlayerEntity* side : data->Players()) {
    for (ShipController* ship : side->Ships()) {
      engine::Vector3 p = ship->GetTransform().Position();
      where += "(" + std::to_string(p.x) + "," + std::to_string(p.z) + (ship->IsSpotReached() ? " reached" : " sailing") +
               (ship->To() ? " to " + std::to_string(ship->To()->Position.x) + "," + std::to_string(ship->To()->Position.z) : "") + ") ";
    }
  }
  ASSERT_TRUE(started) << "placed " << data->HumanPlayer()->IsShipPlaced() << data->AIPlayer()->IsShipPlaced() << " "
                       << where << "\n" << Problems();
  EXPECT_TRUE(data->HumanPlayer()->IsShipPlaced());
  EXPECT_TRUE(data->AIPlayer()->IsShipPlaced());
  EXPECT_EQ(TurnManager::Instance()->Current(), data->HumanPlayer());
  for (ShipController* ship : data->AIPlayer()->Ships()) EXPECT_FALSE(ship->IsVisible()) << "enemy ships hide under fog";
}

TEST_F(GameFlowTest, TheFirstBattleIsPlayedWithTapsOnTheEnemyField) {
  engine::SceneManager::LoadScene(LevelScene::BootScene);
  ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return LevelController::Data != nullptr; }, 20)) << Problems();
  SharedData* data = LevelController::Data.get();
  auto* control = engine::SceneObject::Create("Start")->AddComponent<StartControl>();
  EventisOrrinExtension::OnEvent(control, EventsGame::OnStartLVLPressed);
  PlayerEntity* human = data->HumanPlayer();
  // The turn must both belong to the human and be running before the size of the volley is read
  // below.
  ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return TurnManager::Instance()->Current() == human && human->IsTurnContinues(); },
                                          60 * 20))
      << Problems();
  // Tap as many covered enemy cells as the fleet has shots, where the camera shows them.
  auto* enemyField = dynamic_cast<GridFieldController*>(data->AIPlayer()->Field());
  // The cast gives null if the enemy's field is of another kind, and the loop below reads its
  // cells directly.
  ASSERT_NE(enemyField, nullptr);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  int shots = human->AmmoCount();
  // With no shots the loop would mark nothing, and the final wait would have no volley to end the
  // turn.
  ASSERT_GT(shots, 0);
  // A tap during the camera's swing only ends the swing: the player aims at a still view.
  auto* brain = camera->GetSceneObject().GetComponent<engine::CameraBrain>();
  // A camera without a brain has nothing to blend, so the wait then ends at once.
  ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !brain || !brain->IsBlending(); }, 60 * 5));
  // Takes the first cells in the field's own order, one per shot: three shots tap cells 0, 1 and
  // 2. Each index is used once, so no tap lands on a cell marked before.
  for (int i = 0; i < shots; ++i) {
    engine::Vector3 p = camera->WorldToScreenPoint(enemyField->Cells()[static_cast<std::size_t>(i)]->Position());
    engine::Input::PointerDown(0, {p.x, p.y});
    // Released at the very point of the press, so the gesture is a tap and not a drag. The frames
    // that follow keep it apart from the next one.
    engine::Input::PointerUp(0, {p.x, p.y});
    Frames(3);
  }
  // The last mark fires the volley: the side's turn ends once its projectiles are gone.
  EXPECT_TRUE(engine::FrameLoop::RunUntil([&] { return !human->IsTurnContinues(); }, 60 * 10)) << Problems();
}

// Ships are sized and measured in the cells of the level being played, whichever level a run
// starts at: a fresh profile's first level, or a stored profile resumed at a later one.
TEST_F(GameFlowTest, EveryShipCoversItsKindsCellsOfTheLevelFromTheFirstLevelOfARun) {
  // 0 stands for an untouched profile and 18 for one resumed at that level. Each pass sets up and
  // tears down its own world, so both levels are the first of their run. The framework's own SetUp
  // and TearDown still run around the loop, so both functions must bear being called twice in a
  // row.
  for (int storedLevel : {0, 18}) {
    SetUp();
    if (storedLevel > 0) {
      // Written after SetUp, which installs an empty store, and before the boot scene is loaded,
      // so that the loader finds the progress when it picks a level.
      Core::Data::Config::LoaderSettings::Instance()->SetTutorialPassed(true);
      Core::Data::Config::LoaderSettings::Instance()->SetCurrentLevel(storedLevel);
    }
    engine::SceneManager::LoadScene(LevelScene::BootScene);
    ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return LevelController::Data != nullptr; }, 20)) << Problems();
    SharedData* data = LevelController::Data.get();
    const engine::Vector2 cell = data->Settings()->GetFieldData()->CellSize();
    // GridScale keeps one cell size for all ships. A size left from another level would differ
    // from this level's settings and make the ships measure wrongly.
    EXPECT_EQ(GridScale::CellSize().x, cell.x) << storedLevel;
    for (PlayerEntity* side : data->Players()) {
      for (ShipController* ship : side->Ships()) {
        const std::string id = ship->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->ID();
        // A pooled ship's ID is also the asset name of its template, which leads from the living
        // ship back to the cells its kind should cover.
        const ShipTemplate* kind = engine::AssetDatabase::Find<ShipTemplate>(id);
        ASSERT_NE(kind, nullptr) << id;
        engine::Vector2Int measured = ship->GetSceneObject().GetComponent<GridScale>()->GetScale();
        // The products are compared because a turned ship swaps its sides: 1 by 3 and 3 by 1 both
        // cover three cells.
        EXPECT_EQ(measured.x * measured.y, kind->cells.x * kind->cells.y)
            << id << " in " << engine::SceneManager::ActiveScene().Name();
      }
    }
    if (storedLevel == 0) {
      ShipController* first = data->HumanPlayer()->Ships().front();
      EXPECT_EQ(first->GetSceneObject().GetComponent<GridScale>()->GetNodeScale(), 1) << "a new player's one-deck ship";
    }
    TearDown();
  }
}

}  // namespace
