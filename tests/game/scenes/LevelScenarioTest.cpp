// A whole level through its spine: the scene loads, the level controller has the battle built
// and announced, the start press opens the battle (the shooting tutorial is not passed, so
// the fight starts at once), both sides place their fleets, the turns begin with the human
// side, and a volley that sinks the enemy fleet wins the level.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/nav/NavigationArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Renderer.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/records/AmmoData.h"
#include "game/field/EnvironmentController.h"
#include "game/records/EventsGame.h"
#include "game/battle/LevelController.h"
#include "game/records/LevelSettings.h"
#include "game/battle/LevelSpots.h"
#include "game/battle/PlayerEntity.h"
#include "game/records/PoolIDCollection.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/battle/FieldsManager.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/meta/FleetPhase.h"
#include "game/meta/MergeHandles.h"
#include "game/meta/UICoinLogic.h"
#include "game/meta/UIShopLogic.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/CannonBallController.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsManager.h"
#include "tests/support/EngineTest.h"

namespace {

// The layer index gets the name "Ship" in SetUp, the boats are put on it, and the game settings
// refer to it by that name in shipMask, so all three have to agree.
constexpr int kShipLayer = 8;
// Must equal the cellSize in Field4.json. The boat's collider and hull are 0.8 of it, 1.6 units,
// so a boat stays inside one cell, and the expected field position is worked out from it.
constexpr float kCell = 2.0f;

// Reports fixed bounds without needing a mesh. They match the size of the boat's collider, and the
// boat's GridScale takes this renderer as its target.
class HullRenderer : public engine::Renderer {
 public:
  bool LocalBounds(engine::Bounds& bounds) const override {
    bounds = engine::Bounds({0, 0, 0}, {kCell * 0.8f, 1.0f, kCell * 0.8f});
    return true;
  }
};

// Listens to the level's bus events like the scene's screens would.
struct LevelWatcher : engine::Component {
  // Kept in order of arrival, since the tests check the sequence of events as well as their
  // presence.
  std::vector<std::string> events;
  void OnCreate() override {
    for (const char* name : {EventsGame::OnSharedDataCreated, EventsGame::OnFightPressed, EventsGame::OnLevelStart,
                             EventsGame::OnAmmoHit, EventsGame::OnAmmoMiss}) {
      // The callback holds its own string, because it runs long after this loop has ended.
      std::string copy = name;
      EventisOrrinExtension::Subscribe(this, name, Zarn::Eventis::EventisEmptyCallback([this, copy] { events.push_back(copy); }), true);
    }
    // The end of the level carries its result as a bool, so it needs the callback form that
    // receives parameters. The result is written into the entry, which lets tests look for
    // "ON_LEVEL_END won" or for the bare prefix.
    EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       events.push_back(std::string("ON_LEVEL_END ") + (p.GetParamAs<bool>() ? "won" : "lost"));
                                     }),
                                     true);
  }
};

// The fixture supplies content, templates and a scene builder; a test then loads "Level", runs a
// frame, hooks the turn events, presses start and runs frames until the watcher has recorded the
// end.
class LevelScenarioTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the random choices repeat from run to run, such as the new player's first
    // ship.
    engine::Random::Seed(21);
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    Content();
    engine::Layers::SetName(kShipLayer, "Ship");
    Templates();
    // Runs the builder at load time, not now. A test can therefore still replace content or
    // register the name again with a larger pool before it loads the scene.
    engine::SceneManager::Register("Level", [] { BuildLevel(); });
  }
  // The static battle data goes first, before the engine that its objects live in is taken down.
  void TearDown() override {
    LevelController::Data.reset();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  // The files refer to one another by name without the ending, such as "Field4" and "PlayerData".
  // The environment, character, weather and ship ids also have to match templates and pool entries
  // further down.
  static void Content() {
    using engine::AssetDatabase;
    AssetDatabase::AddFile("OrrinSingletonSettings.json",
                           R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    AssetDatabase::AddFile("PlayerData.json", R"({"type": "PlayerData", "name": "PlayerData"})");
    AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipsClearence": 0.5,
        "turnDelays": [0.1, 0.1], "playerData": "PlayerData", "shipMask": ["Ship"]})");
    // Four cells of 2 units make a field 8 units on each side; with the clearance of 2, the next
    // field begins 10 units further on.
    AssetDatabase::AddFile("Field4.json", R"({"type": "FieldData", "size": [4, 4], "cellSize": [2, 2], "clearence": 2})");
    // One enemy fleet of two boats, so a single stage decides the level.
    AssetDatabase::AddFile("L1.json", R"({"type": "LevelSettings", "fieldData": "Field4", "environmentID": "Env",
        "characterID": "Captain", "weatherID": "Clear", "reward": 10, "ships": [{"ships": ["Boat", "Boat"]}]})");
    AssetDatabase::AddFile("Ball.json", R"({"type": "AmmoData", "speed": 20})");
    // With 1 health a single hit sinks a boat. The 2 rounds match the two launchers the template
    // mounts, so one boat can hit two targets in one volley.
    AssetDatabase::AddFile("Boat.json", R"({"type": "ShipData", "health": 1, "ammoCount": 2})");
    // Boat is the only id on offer, so a random pick of a ship can only give a type that the pool
    // holds.
    AssetDatabase::AddFile("ShipIds.json", R"({"type": "PoolIDCollection", "ids": ["Boat"]})");
  }

  // These functions run each time a copy is made, so the assets they look up must be in the
  // content by then, not when the templates are registered.
  static void Templates() {
    // Cells are made by the grid field through its cellTemplate name, so this template has neither
    // a pool component nor a pool entry.
    engine::Templates::Register("Cell", [](engine::SceneObject& root) {
      root.AddComponent<engine::BoxCollider>();
      engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
      root.AddComponent<CellNode>()->visual = &visual->GetTransform();
    });
    engine::Templates::Register("GridField", [](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<engine::BoxCollider>();
      root.AddComponent<GridFieldController>()->cellTemplate = "Cell";
    });
    engine::Templates::Register("Boat", [](engine::SceneObject& root) {
      root.SetLayer(kShipLayer);
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<engine::BoxCollider>()->SetSize({kCell * 0.8f, 1.0f, kCell * 0.8f});
      root.AddComponent<engine::NavigationAgent>();
      engine::SceneObject::Create("visual", &root.GetTransform());
      engine::SceneObject* mount = engine::SceneObject::Create("Gun", &root.GetTransform());
      engine::SceneObject* spot = engine::SceneObject::Create("Muzzle", &mount->GetTransform());
      // Both launchers sit on one mount and share one muzzle, which gives the boat two shots per
      // volley. The ammunition id has to name a pool entry.
      for (int i = 0; i < 2; ++i) {
        auto* launcher = mount->AddComponent<BaseLauncherController>();
        launcher->bulletSpot = spot;
        launcher->ammoID = "Ball";
      }
      auto* ship = root.AddComponent<ShipController>();
      ship->speed = 30.0f;
      ship->rotationSpeed = 2000.0f;
      ship->stopDistance = 0.6f;
      ship->stopAngle = 2.0f;
      ship->data = engine::AssetDatabase::FindAs<ShipData>("Boat");
      // Finds the child created at the top of this template, so that child has to exist before the
      // ship is set up.
      ship->visual = root.GetTransform().Find("visual") ? &root.GetTransform().Find("visual")->GetSceneObject() : nullptr;
      auto* hull = root.AddComponent<HullRenderer>();
      root.AddComponent<GridScale>()->target = hull;
    });
    engine::Templates::Register("Ball", [](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      auto* ball = root.AddComponent<CannonBallController>();
      ball->data = engine::AssetDatabase::FindAs<AmmoData>("Ball");
      // The height curve starts and ends at 0 and peaks at 1 halfway, an arc that begins and lands
      // level. The scale curve stays at 1, so the ball keeps its size.
      ball->yCurve = engine::AnimationCurve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)});
      ball->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
      ball->maxY = 2.0f;
    });
    engine::Templates::Register("Env", [](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<EnvironmentController>()->skybox = "SkyDay";
      // The environment brings the spot for the character along with it, so this one is not among
      // the spots BuildLevel creates.
      engine::SceneObject::Create("CharacterSpot", &root.GetTransform())->AddComponent<IDCharacterSpot>();
    });
    // The character and the weather only have to exist as pooled objects here; nothing in these
    // tests looks at their content.
    for (const char* name : {"Captain", "Clear"}) {
      engine::Templates::Register(name, [](engine::SceneObject& root) { root.AddComponent<Core::Pool::PoolObject>(); });
    }
  }

  // One name serves as both pool id and template name, so an id in the content works only if a
  // template is registered under exactly that name.
  static Core::Pool::PoolData Entry(const char* id, int copies) {
    return Core::Pool::PoolData(id, Core::Pool::PoolRoot::Template(id), Core::Pool::PoolSettings{copies, copies, false});
  }

  // The level controller is added last, when the pool, the managers and the spots are in the
  // scene. The watcher comes before it as well, so that it is already subscribed when the battle
  // is announced.
  static void BuildLevel() {
    engine::SceneObject::Create("Sea")->AddComponent<engine::NavigationArea>()->AddRectangle({0, -20}, {200, 200});
    // Two grid fields cover the human side and one enemy fleet. Of the four boats, three are used:
    // one for the human side and two for the enemy. Tests with more fleets have to add entries.
    engine::SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
        Entry("GridField", 2), Entry("Boat", 4), Entry("Ball", 6), Entry("Env", 1), Entry("Captain", 1),
        Entry("Clear", 1)});
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    managers->AddComponent<TurnManager>();
    managers->AddComponent<ShipsManager>()->shipsCollection = engine::AssetDatabase::FindAs<PoolIDCollection>("ShipIds");
    managers->AddComponent<MergeHandles>();
    managers->AddComponent<FleetPhase>();
    engine::SceneObject::Create("Shop")->AddComponent<UIShopLogic>();
    engine::SceneObject::Create("Coin")->AddComponent<UICoinLogic>();
    engine::SceneObject::Create("Fields")->AddComponent<IDFieldsSpot>();
    engine::SceneObject::Create("Environment")->AddComponent<IDEnvironmentSpot>();
    engine::SceneObject::Create("Weather")->AddComponent<IDWheatherSpot>();
    engine::SceneObject::Create("FieldsManager")->AddComponent<FieldsManager>();
    engine::SceneObject::Create("Watcher")->AddComponent<LevelWatcher>();
    // The settings are assigned after AddComponent has returned, so the controller cannot build
    // the battle from them while it is being added.
    engine::SceneObject::Create("Level")->AddComponent<LevelController>()->debugSettings =
        engine::AssetDatabase::FindAs<LevelSettings>("L1");
  }

  // Warnings and errors of the run, for failure messages.
  std::string Problems() const {
    std::string text;
    for (const auto& line : log.Lines()) {
      if (line.level != engine::LogLevel::Information) text += line.text + "\n";
    }
    return text;
  }

  // Dereferences the result directly, so it may be called only once the scene is loaded.
  static LevelWatcher& Watcher() { return *engine::FindComponent<LevelWatcher>(); }

  // Raises the start press the way the level's start control does.
  static void PressStart() {
    // The watcher merely stands in as the sender, because the scene has no start button.
    EventisOrrinExtension::OnEvent(&Watcher(), EventsGame::OnStartLVLPressed);
  }
};

TEST_F(LevelScenarioTest, TheBattleIsBuiltAndAnnouncedBeforeTheFirstFrame) {
  engine::SceneManager::LoadScene("Level");
  Frames(1);
  SharedData* data = LevelController::Data.get();
  ASSERT_NE(data, nullptr) << Problems();
  EXPECT_EQ(data->HumanPlayer()->GetSharedData(), data);
  EXPECT_EQ(data->PlayerCount(), 2u);
  EXPECT_EQ(data->Stage(), 0);
  // One field for the human side plus one for each enemy fleet: 2 here, and 3 in the test with two
  // fleets.
  ASSERT_EQ(data->FieldCount(), 2u);
  EXPECT_EQ(data->Field(0)->GetSceneObject().Name(), "Field 0");
  EXPECT_EQ(data->Field(1)->GetSceneObject().Name(), "Field 1");
  // Field 1 lies one field depth plus the clearance behind the spot.
  EXPECT_FLOAT_EQ(data->Field(1)->GetTransform().Position().z, -(4 * kCell + 2));
  EXPECT_EQ(data->HumanPlayer()->Ships().size(), 1u);  // a new player's one random ship
  EXPECT_EQ(data->Player(1)->Ships().size(), 2u);
  // Comparing the whole list also proves that neither the fight nor the level has started before
  // the press.
  EXPECT_EQ(Watcher().events, (std::vector<std::string>{"ON_SHAREDDATA_CREATED"}));
  EXPECT_TRUE(LevelController::Data != nullptr && engine::FindComponent<LevelController>()->IsDebug());
}

// The human side's single boat has two shots and the enemy two boats of 1 health, so the first
// human volley can end the level.
TEST_F(LevelScenarioTest, AVolleyThatSinksTheLastEnemyFleetWinsTheLevel) {
  engine::SceneManager::LoadScene("Level");
  Frames(1);
  SharedData* data = LevelController::Data.get();
  ASSERT_NE(data, nullptr) << Problems();
  PlayerEntity* human = data->HumanPlayer();
  PlayerEntity* enemy = data->Player(1);
  // When the human side's turn starts, fire at every enemy ship.
  bool fired = false;
  // The turn can come round again before the level ends. Without the fired flag a second volley
  // would add hits or misses to the exact event list checked below.
  TurnManager::Instance()->onTurnStarted.Add([&](PlayerEntity* side) {
    if (side != human || fired) return;
    fired = true;
    std::vector<engine::Vector3> targets;
    for (ShipController* ship : enemy->Ships()) {
      // Aims at the position of the cell the ship stands on, since shots are aimed at cells of the
      // field.
      targets.push_back(data->Field(1)->GetNode(ship->GetTransform().Position())->Position());
    }
    human->Launch(targets);
  });
  // Pressed only after the handler is attached, because the battle opens inside this call. The
  // stage is already 1 on the next line, with no frame run in between.
  PressStart();
  EXPECT_EQ(data->Stage(), 1);
  // Matches the prefix alone, so a lost level also ends the wait and fails on the event check
  // instead of running into the time limit.
  auto endOf = [] {
    const auto& e = Watcher().events;
    return std::find_if(e.begin(), e.end(), [](const std::string& s) { return s.rfind("ON_LEVEL_END", 0) == 0; });
  };
  // The limit is 1200 frames, twenty seconds at 60 frames a second, so a level that hangs fails
  // with its events listed.
  bool ended = engine::FrameLoop::RunUntil([&] { return endOf() != Watcher().events.end(); }, 60 * 20);
  std::string seen;
  for (const auto& e : Watcher().events) seen += e + " ";
  ASSERT_TRUE(ended) << "the level did not end; events: " << seen << "; fired " << fired << "; placed "
                     << human->IsShipPlaced() << enemy->IsShipPlaced() << "\n" << Problems();
  EXPECT_TRUE(fired);
  Frames(60);  // the volley's last projectile lands and goes back
  // The full sequence has six entries: 0 is the shared data from loading, 1 the fight, 2 the level
  // start, 3 the first hit, 4 the win and 5 the hit that brought it.
  const auto& events = Watcher().events;
  // The sinking hit decides the level before its own hit is announced.
  EXPECT_EQ(std::vector<std::string>(events.begin() + 3, events.end()),
            (std::vector<std::string>{"ON_AMMO_HIT", "ON_LEVEL_END won", "ON_AMMO_HIT"}));
  // The fight started inside the start step, before the level start was announced.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[1], "ON_FIGHT_PRESSED");
  EXPECT_EQ(events[2], "ON_LEVEL_START");
  EXPECT_FALSE(enemy->IsHasAliveShips());
  EXPECT_TRUE(human->IsHasAliveShips());
}

TEST_F(LevelScenarioTest, SinkingTheFirstOfTwoFleetsMovesTheBattleToTheNextField) {
  // Added under the same name as the default level and before the scene loads, so it takes the
  // place of the single-fleet one: two fleets of one boat each.
  engine::AssetDatabase::AddFile("L1.json", R"({"type": "LevelSettings", "fieldData": "Field4", "environmentID": "Env",
      "characterID": "Captain", "weatherID": "Clear", "ships": [{"ships": ["Boat"]}, {"ships": ["Boat"]}]})");
  // Registers "Level" anew in place of the builder from SetUp, reusing BuildLevel and then
  // enlarging the pool while the scene is still being built.
  engine::SceneManager::Register("Level", [] {
    BuildLevel();
    auto* pool = engine::FindComponent<Core::Pool::ObjectsPool>(true);
    pool->datas.push_back(Entry("GridField", 1));  // a third field for the second stage
  });
  engine::SceneManager::LoadScene("Level");
  Frames(1);
  SharedData* data = LevelController::Data.get();
  ASSERT_NE(data, nullptr) << Problems();
  ASSERT_EQ(data->FieldCount(), 3u);
  PlayerEntity* human = data->HumanPlayer();
  std::vector<int> humanFieldPerStage;
  // The human side fires at the current enemy; the enemy sides have no gunner here and pass.
  TurnManager::Instance()->onTurnStarted.Add([&](PlayerEntity* side) {
    auto* player = static_cast<PlayerEntity*>(side);
    if (player != human) {
      player->Launch({});
      return;
    }
    // Turns the field into its index by comparing pointers. Anything that is neither field 0 nor
    // field 1 is recorded as 2, which would fail the final check.
    humanFieldPerStage.push_back(human->Field() == data->Field(0) ? 0 : (human->Field() == data->Field(1) ? 1 : 2));
    std::vector<engine::Vector3> targets;
    for (ShipController* ship : data->AIPlayer()->Ships()) {
      // A sunk ship can still be in the fleet's list, so only ships with health left are aimed at.
      if (ship->Health() > 0) {
        targets.push_back(data->AIPlayer()->Field()->GetNode(ship->GetTransform().Position())->Position());
      }
    }
    human->Launch(targets);
  });
  PressStart();
  // Waits for a win only. A loss would use up the 1800 frames and fail the assertion below.
  bool ended = engine::FrameLoop::RunUntil([&] {
    const auto& e = Watcher().events;
    return std::find(e.begin(), e.end(), "ON_LEVEL_END won") != e.end();
  }, 60 * 30);
  ASSERT_TRUE(ended) << Problems();
  // Stages count from 1 once the battle is open, so two fleets end at stage 2.
  EXPECT_EQ(data->Stage(), 2);
  // The fleet fought stage 1 from its own field and then moved on to the sunk fleet's field
  // (the turns of the first stage go on while the second is placed, so it may shoot twice there).
  humanFieldPerStage.erase(std::unique(humanFieldPerStage.begin(), humanFieldPerStage.end()), humanFieldPerStage.end());
  EXPECT_EQ(humanFieldPerStage, (std::vector<int>{0, 1}));
}

// Stage changes over the real frame loop: a three-stage level played to its end, the enemy
// side firing at the human fleet from stage `enemyFiresFrom` on.
struct StageCase {
  // A number beyond the last stage, such as 99, means that the enemy never fires.
  int enemyFiresFrom;
  const char* end;
  int endStage;
};

// The handler runs inside the frame loop and notes each broken rule with its stage in a list. The
// list is checked once after the level has ended, so one run reports all the faults it met.
TEST_F(LevelScenarioTest, StagesBeginCoveredAndClearedAndTheirTurnsNeverOverlap) {
  // In the first case the human side sinks all three fleets and wins at stage 3. In the second it
  // wins stage 1, then holds its fire at stage 2 and is sunk there.
  for (StageCase c : {StageCase{99, "ON_LEVEL_END won", 3}, StageCase{2, "ON_LEVEL_END lost", 2}}) {
    // Each case gets a fresh engine by calling the fixture's own set-up and tear-down, which also
    // run around the whole test. Both therefore have to bear being run twice in a row.
    SetUp();
    engine::AssetDatabase::AddFile("L1.json", R"({"type": "LevelSettings", "fieldData": "Field4", "environmentID": "Env",
        "characterID": "Captain", "weatherID": "Clear",
        "ships": [{"ships": ["Boat"]}, {"ships": ["Boat"]}, {"ships": ["Boat", "Boat"]}]})");
    engine::SceneManager::Register("Level", [] {
      BuildLevel();
      auto* pool = engine::FindComponent<Core::Pool::ObjectsPool>(true);
      // Three enemy fleets need four fields with the human side's, hence 2 more. The boats rise to
      // six, of which five are used: one human and 1 + 1 + 2 enemy.
      pool->datas.push_back(Entry("GridField", 2));
      pool->datas.push_back(Entry("Boat", 2));
    });
    engine::SceneManager::LoadScene("Level");
    Frames(1);
    SharedData* data = LevelController::Data.get();
    ASSERT_NE(data, nullptr) << Problems();
    PlayerEntity* human = data->HumanPlayer();
    std::vector<std::string> faults;
    // Starts below the first stage, so that the human side's first turn at stage 1 also triggers
    // the field checks.
    int lastStageSeen = 0;
    TurnManager::Instance()->onTurnStarted.Add([&](PlayerEntity* turn) {
      auto* side = static_cast<PlayerEntity*>(turn);
      const std::string at = " at stage " + std::to_string(data->Stage());
      if (side != human && side != data->AIPlayer()) faults.push_back("a sunk fleet got a turn" + at);
      for (PlayerEntity* other : data->Players()) {
        if (other != side && other->IsTurnContinues()) faults.push_back("turns overlap" + at);
        // Only the human side and the current opponent must be placed. Fleets of later stages may
        // still be waiting, which is no fault.
        if (!other->IsShipPlaced() && (other == human || other == data->AIPlayer())) faults.push_back("a turn while placing" + at);
      }
      if (side != human) {
        std::vector<engine::Vector3> targets;
        // Before the chosen stage the target list stays empty, and launching it passes the turn.
        if (data->Stage() >= c.enemyFiresFrom) {
          for (ShipController* ship : human->Ships()) {
            if (ship->Health() > 0) targets.push_back(human->Field()->GetNode(ship->GetTransform().Position())->Position());
          }
        }
        side->Launch(targets);
        return;
      }
      // Runs once per stage, before the human side has fired in it; a later turn would find cells
      // rightly revealed or hit.
      if (data->Stage() != lastStageSeen) {
        lastStageSeen = data->Stage();
        // The stage's first turn: its opponent's field is all fog, the human field is fresh.
        data->AIPlayer()->Field()->ForEachNode<CellNode>([&](CellNode* cell) {
          if (cell->IsRevealed()) faults.push_back("an opponent cell in plain view" + at);
        });
        human->Field()->ForEachNode<CellNode>([&](CellNode* cell) {
          // The human fleet moves on to the field of the fleet it has just sunk, where its own
          // shots left marks. Each cell must be back to no state, untargeted and in plain view.
          if (cell->State() != ECellState::None || cell->IsTargeted() || !cell->IsRevealed()) {
            faults.push_back("a used cell under the human fleet" + at);
          }
        });
      }
      std::vector<engine::Vector3> targets;
      // From the stage the enemy fires at, the human side holds its fire and is sunk.
      for (ShipController* ship : data->AIPlayer()->Ships()) {
        // For the losing case the limit is 2: at stage 1 the condition 1 < 2 holds and the side
        // fires, at stage 2 it does not, so its one boat waits to be hit.
        if (ship->Health() > 0 && data->Stage() < c.enemyFiresFrom) {
          targets.push_back(data->AIPlayer()->Field()->GetNode(ship->GetTransform().Position())->Position());
        }
      }
      human->Launch(targets);
    });
    PressStart();
    // Accepts either result within 3600 frames, a minute at 60 a second. The checks below then
    // decide whether it was the expected one.
    bool ended = engine::FrameLoop::RunUntil([&] {
      const auto& e = Watcher().events;
      return std::find_if(e.begin(), e.end(), [](const std::string& s) { return s.rfind("ON_LEVEL_END", 0) == 0; }) != e.end();
    }, 60 * 60);
    ASSERT_TRUE(ended) << c.end << "\n" << Problems();
    const auto& e = Watcher().events;
    EXPECT_NE(std::find(e.begin(), e.end(), c.end), e.end()) << c.end;
    EXPECT_EQ(data->Stage(), c.endStage) << c.end;
    std::string seen;
    for (const std::string& f : faults) seen += f + "\n";
    EXPECT_TRUE(faults.empty()) << c.end << ":\n" << seen;
    TearDown();
  }
}

}  // namespace
