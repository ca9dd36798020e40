// The computer opponent on a 4 x 4 human field with ships laid on chosen cells: which cells it
// picks in each mode, the follow-up on ships it has hit, the pauses on the game clock, the
// launch, and its hook into the turn loop.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/AIPlayerHandler.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/PlayerTypeTurnOrder.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/battle/TurnManager.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/game/battle/SmallFieldFixture.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

// SetUp gives this layer number the name "Ship", and the shipMask in GameSettings.json refers to
// it by that name, so the number, the name and the mask have to agree.
constexpr int kShipLayer = 8;

// Both overloads leave the ships alone: Build hands each side its finished ship list, and LayShip
// has already put the human ships in position.
class IdlePlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

struct Choice {
  CellNode* cell;
  float time;
};

// Records every "ON_TARGET_UPDATE" with the game time it came at.
struct TargetWatcher : engine::Component {
  // In order of arrival, so the index is the order of picking. The list grows across turns; a test
  // that looks at a later volley clears it first.
  std::vector<Choice> choices;
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsGame::OnTargetUpdate,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) {
                                       choices.push_back({p.GetParamAs<CellNode*>(), engine::Time::GameTime()});
                                     }));
  }
};

// A human ship lying along x from cell (x, z), `length` cells long.
struct ShipSpec {
  // x + length - 1 must stay within columns 0 to 3, because LayShip looks up the last cell too. A
  // health of 0 describes a ship that is already sunk.
  int x;
  int z;
  int length;
  float health;
};

// Build comes first in each test: until then the record, both fields and the handler are null.
// After it a test either plays a whole turn with RunTurn, or opens one with StartEnemyTurn and
// lands hits or ends it by hand. The watcher collects the picks meanwhile.
class AIPlayerTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the random picks repeat from run to run, which the share limits in the
    // random-mode test rely on.
    engine::Random::Seed(7);
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipMask": ["Ship"]})");
    battle_test::AddFourByFourFieldContent();
    engine::Layers::SetName(kShipLayer, "Ship");
    GridScale::Init({1, 1});
    battle_test::RegisterPlainCell();
    watcher = SceneObject::Create("Watcher")->AddComponent<TargetWatcher>();
  }
  void TearDown() override {
    // The players inside the record point to fields and ships in the scene, so the record goes
    // before the base class tears down.
    data.reset();
    EngineTest::TearDown();
  }

  static GridFieldController* MakeField(const char* name, float z) { return battle_test::MakeFourByFourField(name, z); }

  // The asset database owns the ShipData; the ship keeps a plain pointer to it. The pointer is
  // assigned while the lifecycle batch is still open, so creation and data belong to one batch.
  ShipController* MakeShip(const std::string& name, float health, int ammoCount) {
    auto shipData = std::make_unique<ShipData>();
    shipData->health = health;
    shipData->ammoCount = ammoCount;
    ShipData* asset = engine::AssetDatabase::Adopt(std::move(shipData));
    engine::LifecycleBatch batch;
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(kShipLayer);
    auto* ship = object->AddComponent<ShipController>();
    ship->data = asset;
    return ship;
  }

  // Centres the ship between its end cells: a length of 3 from x = 0 sits on cell 1, a length of 2
  // halfway between cells 0 and 1.
  ShipController* LayShip(const ShipSpec& layout, int index) {
    CellNode* first = humanField->GetNodeAs<CellNode>(layout.x, layout.z);
    CellNode* last = humanField->GetNodeAs<CellNode>(layout.x + layout.length - 1, layout.z);
    ShipController* ship;
    {
      // This outer batch also covers the collider added after MakeShip returns, and closes before
      // the ship is moved.
      engine::LifecycleBatch batch;
      ship = MakeShip("Human" + std::to_string(index), layout.health, 1);
      // The box is a little smaller than the cells it covers, 2.8 long for 3 cells, so its bounds
      // stop 0.1 short of the neighbours. CellsOf derives the footprint from these bounds.
      ship->GetSceneObject().AddComponent<engine::BoxCollider>()->SetSize({static_cast<float>(layout.length) - 0.2f, 1.0f, 0.8f});
    }
    ship->GetTransform().SetPosition((first->Position() + last->Position()) * 0.5f);
    return ship;
  }

  // The level record with one enemy side of `shots` shots facing the human ships, at stage 1,
  // and the handler set up from the level's opponent settings.
  void Build(const std::string& aiSettings, const std::vector<ShipSpec>& humanShips, int shots) {
    // The counter lives as long as the process, so each Build registers its level under a new name
    // and FindAs cannot return the settings of an earlier one.
    static int level = 0;
    std::string name = "L" + std::to_string(++level);
    engine::AssetDatabase::AddFile(name + ".json", R"({"type": "LevelSettings", "fieldData": "Field4", "aiSettings": )" +
                                                       aiSettings + "}");
    humanField = MakeField("Field0", 0.0f);
    enemyField = MakeField("Field1", -10.0f);
    std::vector<ShipController*> ships;
    for (std::size_t i = 0; i < humanShips.size(); ++i) ships.push_back(LayShip(humanShips[i], static_cast<int>(i)));
    humanField->ForEachNode<CellNode>([](CellNode* c) { c->SetIsRevealed(true); });
    std::vector<std::unique_ptr<PlayerEntity>> players;
    // The human side must stay at index 0 and the computer at 1, since Enemy() reads Player(1).
    players.push_back(std::make_unique<PlayerEntity>(humanField, EPlayerType::Human, ships, std::make_unique<IdlePlacer>(), nullptr));
    std::vector<ShipController*> enemyShips;
    // One ship carries the whole volley as its ammoCount. It gets no collider and no position, as
    // only its shots matter here. With shots at 0 the side has no ships.
    if (shots > 0) enemyShips.push_back(MakeShip("Enemy", 1.0f, shots));
    players.push_back(std::make_unique<PlayerEntity>(enemyField, EPlayerType::AI, enemyShips, std::make_unique<IdlePlacer>(), nullptr));
    data = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{humanField, enemyField},
                                        engine::AssetDatabase::FindAs<LevelSettings>(name), nullptr,
                                        std::make_unique<DefaultRules>());
    data->Rules()->Init(data.get());
    data->UpdateStage();
    handler = SceneObject::Create("AI")->AddComponent<AIPlayerHandler>();
    handler->Init();
    // Sent after the handler's Init, because this event is the only way Build offers it the record
    // with the level's opponent settings.
    EventisOrrinExtension::OnEvent(watcher, EventsGame::OnSharedDataCreated, data.get());
  }

  PlayerEntity* Human() const { return data->HumanPlayer(); }
  PlayerEntity* Enemy() const { return data->Player(1); }

  // Starts the enemy's turn the way the turn manager announces it.
  void StartEnemyTurn() {
    // The side enters its turn before the handler is told. Calling the handler directly lets these
    // tests do without a TurnManager.
    Enemy()->StartTurn();
    handler->HandleTurnStarted(Enemy());
  }

  // Runs until the enemy has launched (its onLaunched or an empty volley's ready-end).
  float RunTurn(float limit = 30.0f) {
    // Returns the game seconds from the start of the turn to the launch. If the limit runs out,
    // launchedAt is still -1 and the result is negative, which a caller can test for.
    launchedAt = -1.0f;
    // Both callbacks are added before the turn starts, so an immediate launch is caught too.
    // Repeated calls add more of them; the check for a negative value keeps the first time of the
    // turn, whichever callback comes first.
    Enemy()->onLaunched.Add([this](PlayerEntity*) { if (launchedAt < 0) launchedAt = engine::Time::GameTime(); });
    Enemy()->onReadyEnd.Add([this](PlayerEntity*) { if (launchedAt < 0) launchedAt = engine::Time::GameTime(); });
    float start = engine::Time::GameTime();
    StartEnemyTurn();
    // The limit is turned into frames at 60 per second, so the default of 30 seconds allows 1800
    // frames.
    engine::FrameLoop::RunUntil([this] { return launchedAt >= 0; }, static_cast<int>(limit * 60));
    return launchedAt - start;
  }

  // The index follows the order of the ships given to Build. The set is ordered by pointer, so it
  // serves for membership and not for footprint order.
  std::set<CellNode*> CellsOf(int ship) const {
    std::set<CellNode*> out;
    for (CellNode* c : humanField->GetNodesAs<CellNode>(Human()->Ships()[static_cast<std::size_t>(ship)]->Collider()->WorldBounds())) {
      out.insert(c);
    }
    return out;
  }
  // Sunk ships count as well, since the footprint does not depend on health.
  std::set<CellNode*> AllShipCells() const {
    std::set<CellNode*> out;
    for (std::size_t i = 0; i < Human()->Ships().size(); ++i) {
      auto cells = CellsOf(static_cast<int>(i));
      out.insert(cells.begin(), cells.end());
    }
    return out;
  }
  std::vector<CellNode*> Chosen() const {
    std::vector<CellNode*> out;
    for (const Choice& c : watcher->choices) out.push_back(c.cell);
    return out;
  }
  // Takes a copy because sorting, which brings equal pointers together, would destroy the caller's
  // pick order.
  static bool Distinct(std::vector<CellNode*> cells) {
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) == cells.end();
  }

  // A hit landing on the cell, after the damage the rules deal there.
  void LandHit(CellNode* cell) {
    // Damage comes before the hit is announced, so the handler sees the ship's new health and can
    // drop one that has just sunk. A failed assertion leaves this helper only, not the calling
    // test.
    ASSERT_TRUE(data->GameRules()->ValidateHit(cell->Position()));
    auto* ball = SceneObject::Create("Ball")->AddComponent<BaseAmmoController>();
    ball->Launch(cell->Position());
    ball->InvokeHit();
  }

  std::unique_ptr<SharedData> data;
  // The scene objects behind these pointers are not owned by the fixture.
  GridFieldController* humanField = nullptr;
  GridFieldController* enemyField = nullptr;
  AIPlayerHandler* handler = nullptr;
  TargetWatcher* watcher = nullptr;
  float launchedAt = -1.0f;
};

// All pauses are zero in these three settings, so the tests that use them look at the choice of
// cells and not at timing.
constexpr const char* kCustomSure = R"({"type": "Custom", "hitPercent": 1, "humanization": 0, "shootDelay": 0, "startDelay": 0})";
constexpr const char* kCustomNever = R"({"type": "Custom", "hitPercent": 0, "humanization": 0, "shootDelay": 0, "startDelay": 0})";
constexpr const char* kRandom = R"({"type": "Random", "humanization": 0, "shootDelay": 0, "startDelay": 0})";

TEST_F(AIPlayerTest, TheLevelsOpponentSettingsAreTaken) {
  // The four numbers differ, so a value read into the wrong setting would show.
  Build(R"({"type": "Custom", "hitPercent": 0.25, "humanization": 0.4, "shootDelay": 0.6, "startDelay": 0.7})", {}, 1);
  EXPECT_EQ(handler->Data().Type(), EAIShootType::Custom);
  EXPECT_FLOAT_EQ(handler->Data().HitPercent(), 0.25f);
  EXPECT_FLOAT_EQ(handler->Data().Humanization(), 0.4f);
  EXPECT_FLOAT_EQ(handler->Data().ShootDelay(), 0.6f);
  EXPECT_FLOAT_EQ(handler->Data().StartDelay(), 0.7f);
}

TEST_F(AIPlayerTest, SureAimTakesEveryLivingShipCellBeforeAnyFreeCell) {
  // Two ships of 2 and 3 cells, one sunk one-cell ship whose cell stays open.
  Build(kCustomSure, {{0, 0, 2, 2}, {0, 2, 3, 3}, {3, 3, 1, 0}}, 7);
  ASSERT_EQ(AllShipCells().size(), 6u);
  RunTurn();
  std::vector<CellNode*> chosen = Chosen();
  ASSERT_EQ(chosen.size(), 7u);
  std::set<CellNode*> living = CellsOf(0);
  auto second = CellsOf(1);
  living.insert(second.begin(), second.end());
  // The living ships cover 2 + 3 = 5 cells, so choices 0 to 4 must be theirs. The other two shots
  // spill over to free cells, and the sunk ship's cell counts as one of those.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(living.count(chosen[i])) << "choice " << i;
  EXPECT_FALSE(living.count(chosen[5]));
  EXPECT_FALSE(living.count(chosen[6]));
  EXPECT_TRUE(Distinct(chosen));
  EXPECT_EQ(Enemy()->Ammoes, 7);
}

TEST_F(AIPlayerTest, NeverAimTakesFreeCellsWhileAnyRemain) {
  // 16 cells, 3 under the ship, 2 free cells already shot at: 11 free open cells.
  Build(kCustomNever, {{1, 1, 3, 3}}, 13);
  humanField->GetNodeAs<CellNode>(0, 0)->SetState(ECellState::Missed);
  humanField->GetNodeAs<CellNode>(3, 3)->SetState(ECellState::Missed);
  RunTurn();
  std::vector<CellNode*> chosen = Chosen();
  ASSERT_EQ(chosen.size(), 13u);
  std::set<CellNode*> ship = CellsOf(0);
  for (int i = 0; i < 11; ++i) {
    EXPECT_FALSE(ship.count(chosen[i])) << "choice " << i;
    // Still open after the launch, because no projectile lands in this test.
    EXPECT_EQ(chosen[i]->State(), ECellState::None);
  }
  // 13 shots against 11 free cells leave two, which have to fall on the ship.
  EXPECT_TRUE(ship.count(chosen[11]));
  EXPECT_TRUE(ship.count(chosen[12]));
  EXPECT_TRUE(Distinct(chosen));
}

TEST_F(AIPlayerTest, RandomModeDrawsDistinctOpenCellsFromShipAndFreeCellsAlike) {
  Build(kRandom, {{0, 0, 4, 3}}, 3);
  std::set<CellNode*> ship = CellsOf(0);
  for (int x = 0; x < 4; ++x) {
    for (int z = 2; z < 4; ++z) humanField->GetNodeAs<CellNode>(x, z)->SetState(ECellState::Missed);
  }
  // 10 open cells: the ship's 4 in row 0, row 1, and two cells of row 2.
  humanField->GetNodeAs<CellNode>(0, 2)->SetState(ECellState::None);
  humanField->GetNodeAs<CellNode>(1, 2)->SetState(ECellState::None);
  // Over many turns every open cell is drawn and no shot cell ever is.
  std::set<CellNode*> seen;
  int shipChoices = 0;
  int total = 0;
  // No cell changes state between turns, so each volley draws 3 from the same 10 cells. A given
  // cell is left out of one even draw with chance 0.7, and out of all 60 with about 5 in 10
  // billion.
  for (int turn = 0; turn < 60; ++turn) {
    watcher->choices.clear();
    RunTurn();
    Enemy()->EndTurn();
    std::vector<CellNode*> chosen = Chosen();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_TRUE(Distinct(chosen));
    for (CellNode* c : chosen) {
      EXPECT_EQ(c->State(), ECellState::None);
      seen.insert(c);
      shipChoices += ship.count(c) ? 1 : 0;
      ++total;
    }
  }
  EXPECT_EQ(seen.size(), 10u);
  // Ship cells are 4 of the 10: drawn about 40% of the time.
  EXPECT_GT(shipChoices, total * 25 / 100);
  // With 180 draws the expected count is 72; the limits accept 46 to 98.
  EXPECT_LT(shipChoices, total * 55 / 100);
}

TEST_F(AIPlayerTest, PausesRunOnTheGameClockAndOneAnnouncementComesPerChoice) {
  Build(R"({"type": "Random", "humanization": 0.5, "shootDelay": 1, "startDelay": 2})", {{0, 0, 1, 1}}, 3);
  float start = engine::Time::GameTime();
  float took = RunTurn();
  ASSERT_EQ(watcher->choices.size(), 3u);
  constexpr float kFrame = 1.0f / 60.0f;
  // Picks are due at 2.0, 2.5 and 3.0 seconds; the tolerance allows for pauses ending on whole
  // frames.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(watcher->choices[i].time - start, 2.0f + 0.5f * i, 2 * kFrame) << i;
  // The pause also follows the last pick, hence three of them and not two: 2 + 1.5 + 1 = 4.5
  // seconds.
  EXPECT_NEAR(took, 2.0f + 3 * 0.5f + 1.0f, 3 * kFrame);
  EXPECT_EQ(Enemy()->Ammoes, 3);
}

TEST_F(AIPlayerTest, TheVolleyIsLimitedByTheOpenCellsAndAnEmptyOneEndsTheTurn) {
  Build(kRandom, {{0, 0, 1, 1}}, 5);
  humanField->ForEachNode<CellNode>([](CellNode* c) { c->SetState(ECellState::Missed); });
  humanField->GetNodeAs<CellNode>(2, 2)->SetState(ECellState::None);
  humanField->GetNodeAs<CellNode>(0, 0)->SetState(ECellState::None);
  RunTurn();
  EXPECT_EQ(watcher->choices.size(), 2u);
  // Five shots are available but only two cells are open, and the side's count drops to the volley
  // actually chosen.
  EXPECT_EQ(Enemy()->Ammoes, 2);
  Enemy()->EndTurn();

  humanField->ForEachNode<CellNode>([](CellNode* c) { c->SetState(ECellState::Hitted); });
  watcher->choices.clear();
  float took = RunTurn(5.0f);
  EXPECT_GE(took, 0.0f);  // reached: the side ended the empty volley
  EXPECT_TRUE(watcher->choices.empty());
  EXPECT_TRUE(Enemy()->IsReadyEnd());
}

TEST_F(AIPlayerTest, HitShipsAreFinishedOffFirstAndForgottenWhenSunk) {
  // A four-cell ship with health 4, and a single-cell ship elsewhere.
  Build(kCustomNever, {{0, 1, 4, 4}, {3, 3, 1, 1}}, 2);
  CellNode* hit = humanField->GetNodeAs<CellNode>(1, 1);
  StartEnemyTurn();
  LandHit(hit);
  // The test marks the cell itself; the later volley depends on this mark to skip it.
  hit->SetState(ECellState::Hitted);
  LandHit(hit);  // a second hit on the same ship keeps one entry
  ASSERT_EQ(handler->HittedShips().size(), 1u);
  EXPECT_EQ(handler->HittedShips()[0], Human()->Ships()[0]);
  // Ending the turn clears the current side but keeps the list of hit ships, which the next volley
  // works from.
  Enemy()->EndTurn();
  EXPECT_EQ(handler->Current(), nullptr);

  // Health 2 left: the next volley of 2 takes the first two open cells of the ship, in footprint order.
  watcher->choices.clear();
  RunTurn();
  // Cell (1, 1) is already hit, so the first two open ones are at x = 0 and x = 2. They are taken
  // although hitPercent is 0: following up a hit ship goes before the aim setting.
  EXPECT_EQ(Chosen(), (std::vector<CellNode*>{humanField->GetNodeAs<CellNode>(0, 1), humanField->GetNodeAs<CellNode>(2, 1)}));
  for (CellNode* c : Chosen()) {
    LandHit(c);
    c->SetState(ECellState::Hitted);
  }
  EXPECT_TRUE(handler->HittedShips().empty());  // the sinking hit drops it
  Enemy()->EndTurn();

  // Hits outside the handler's turns are not its business.
  LandHit(humanField->GetNodeAs<CellNode>(3, 3));
  EXPECT_TRUE(handler->HittedShips().empty());
}

TEST_F(AIPlayerTest, FollowUpCellsAreNotDrawnAgainInTheSameVolley) {
  // Five shots split into three follow-up cells, one cell of the other ship and one free cell.
  Build(kCustomSure, {{0, 0, 4, 4}, {0, 2, 1, 1}}, 5);
  StartEnemyTurn();
  LandHit(humanField->GetNodeAs<CellNode>(0, 0));
  humanField->GetNodeAs<CellNode>(0, 0)->SetState(ECellState::Hitted);
  Enemy()->EndTurn();
  watcher->choices.clear();
  RunTurn();
  std::vector<CellNode*> chosen = Chosen();
  ASSERT_EQ(chosen.size(), 5u);
  EXPECT_EQ(std::vector<CellNode*>(chosen.begin(), chosen.begin() + 3),
            (std::vector<CellNode*>{humanField->GetNodeAs<CellNode>(1, 0), humanField->GetNodeAs<CellNode>(2, 0),
                                    humanField->GetNodeAs<CellNode>(3, 0)}));
  EXPECT_EQ(chosen[3], humanField->GetNodeAs<CellNode>(0, 2));  // the only living ship cell left
  EXPECT_TRUE(Distinct(chosen));
}

TEST_F(AIPlayerTest, EndingTheTurnBeforeTheLaunchFiresNothing) {
  Build(R"({"type": "Random", "humanization": 0.5, "shootDelay": 1, "startDelay": 1})", {{0, 0, 1, 1}}, 3);
  int launches = 0;
  Enemy()->onLaunched.Add([&](PlayerEntity*) { ++launches; });
  StartEnemyTurn();
  // Picks fall at 1.0 and 1.5 seconds and the third is due at 2.0, so the turn ends between the
  // second and the third.
  Seconds(1.6);
  EXPECT_EQ(watcher->choices.size(), 2u);
  Enemy()->EndTurn();
  // Long enough to pass both the third pick and the launch that would have come at 1 + 1.5 + 1 =
  // 3.5 seconds.
  Seconds(5);
  EXPECT_EQ(watcher->choices.size(), 2u);
  EXPECT_EQ(launches, 0);
}

TEST_F(AIPlayerTest, TheTurnLoopHandsItTheEnemyTurnsOnly) {
  Build(R"({"type": "Random", "humanization": 0.1, "shootDelay": 0.1, "startDelay": 0.1})", {{0, 0, 1, 1}}, 2);
  auto* manager = SceneObject::Create("Turns")->AddComponent<TurnManager>();
  manager->Init(std::make_unique<PlayerTypeTurnOrder>(), {0.1f, 0.1f});
  manager->SetAscendingOrder(true);
  Frames(1);  // the handler hooks itself in before its first frame
  std::vector<std::string> turns;
  // Added after the handler's own hook, and the checks inside expect Current() to be up to date
  // already when this callback runs.
  manager->onTurnStarted.Add([&](PlayerEntity* side) {
    turns.push_back(side == Human() ? "human" : "enemy");
    if (side == Human()) {
      EXPECT_EQ(handler->Current(), nullptr);
      // An empty volley passes the turn on at once, with no human shots to wait for.
      Human()->Launch({});
    } else {
      EXPECT_EQ(handler->Current(), Enemy());
    }
  });
  manager->StartTurn({Human(), Enemy()});
  // The enemy needs 0.1 + 2 * 0.1 + 0.1 = 0.4 seconds to pick and launch, which leaves room for
  // the turn manager's own delays.
  Seconds(1);
  ASSERT_GE(turns.size(), 2u);
  EXPECT_EQ(turns[0], "human");
  EXPECT_EQ(turns[1], "enemy");
  // The enemy chose its two cells and launched; its projectiles never come back here.
  EXPECT_EQ(watcher->choices.size(), 2u);
  EXPECT_EQ(Enemy()->Ammoes, 2);
  // The enemy's turn is still open, so the handler keeps its side.
  EXPECT_EQ(handler->Current(), Enemy());
}

}  // namespace
