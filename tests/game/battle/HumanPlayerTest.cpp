// The human player's handler on two 4 x 4 fields seen from above by the main camera: touches
// on the enemy field's cells mark and unmark targets, the last shot fires the volley, and
// touches outside the human turn, on the own field or on cells already shot at change
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Input.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchInputHandler.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/records/LevelSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/field/CellNode.h"
#include "game/battle/FieldsManager.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/battle/IShotCounter.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/game/battle/SmallFieldFixture.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

// The layer numbers are tied to the names "Ship" and "Cell" in SetUp, and the masks in
// GameSettings refer to those names. Ships and cells have to be created on these layers to be
// found through the masks.
constexpr int kShipLayer = 8;
constexpr int kCellLayer = 9;

// The HUD's shot counter as the handler sees it: the count shown, and whether it is shown.
class CountingBar : public engine::Component, public IShotCounter {
 public:
  // The bar is its own owner object, as the component and the counter interface are one and the
  // same here.
  const engine::Object& OwnerObject() const override { return *this; }
  void ShowBar(int ammoes) override {
    count = ammoes;
    GetSceneObject().SetActive(true);
  }
  // True takes one shot off and false gives one back, as when a marked cell is unmarked. There is
  // no lower limit, so a count below zero would show up in a test.
  void UpdateBar(bool reduce) override { count += reduce ? -1 : 1; }
  // Hiding keeps the count, so tests can still read what was left when the volley was fired.
  void HideBar() override { GetSceneObject().SetActive(false); }
  int CurrentAmmoes() const { return count; }

 private:
  int count = 0;
};

// Never reports a placement as finished. The tests here start turns directly and do not need the
// ships to be placed.
class IdlePlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>&) override {}
};

// Records the points it is told to fire at and hands out no projectile.
class RecordingLauncher : public BaseLauncherController {
 public:
  std::vector<engine::Vector3> targets;
  // With no projectile returned there is nothing that can land, so the side's Ammoes stays at the
  // size of the volley after firing.
  BaseAmmoController* Launch(engine::Vector3 target) override {
    targets.push_back(target);
    return nullptr;
  }
};

// Sends inputs the way the merging lesson does: as itself, not as a touch handler.
struct LessonStandIn : engine::Component {};

// One recorded event. The cell is null when the event carried none, and the sender is kept so that
// tests can check who raised it.
struct Raised {
  std::string name;
  CellNode* cell;
  engine::Component* sender;
};

// Records "ON_HUMAN_ACTION" and "ON_TARGET_UPDATE" in the order they come.
struct EventWatcher : engine::Component {
  // Both events share one list, because the tests check how they alternate and not only how many
  // there were.
  std::vector<Raised> raised;
  void OnCreate() override {
    for (const char* name : {EventsGame::OnHumanAction, EventsGame::OnTargetUpdate}) {
      // Each callback owns its copy of the name, so it can tell later which of the two events it
      // was subscribed to.
      std::string copy = name;
      EventisOrrinExtension::Subscribe(this, name, Zarn::Eventis::EventisFullCallback([this, copy](Zarn::Eventis::EventisParams& p) {
                                         // The parameter is optional: a missing cell is stored as
                                         // null instead of being dereferenced.
                                         const auto* cell = p.TryGetParamAs<CellNode*>();
                                         raised.push_back({copy, cell ? *cell : nullptr, p.Sender()});
                                       }));
    }
  }
};

class HumanPlayerTest : public salvo_test::EngineTest {
 protected:
  // Content comes from the files added here, as the content root points to a folder that is not
  // meant to exist. Layers, grid scale and the cell template are set before Build makes the fields
  // that use them.
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes every run draw the same random numbers.
    engine::Random::Seed(3);
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipMask": ["Ship"], "cellMask": ["Cell"]})");
    battle_test::AddFourByFourFieldContent();
    engine::AssetDatabase::AddFile("Level.json", R"({"type": "LevelSettings", "fieldData": "Field4"})");
    engine::Layers::SetName(kShipLayer, "Ship");
    engine::Layers::SetName(kCellLayer, "Cell");
    GridScale::Init({1, 1});
    battle_test::RegisterPlainCell(kCellLayer);
    // The watcher subscribes when it is created, before Build, so events raised while the level is
    // put together would be recorded too.
    watcher = SceneObject::Create("Watcher")->AddComponent<EventWatcher>();
    // The sender of the fixture's inputs: the player's touches come from a touch handler.
    // Disabled, so it reads no pointer of its own.
    finger = SceneObject::Create("Finger")->AddComponent<TouchInputHandler>();
    finger->SetEnabled(false);
  }
  void TearDown() override {
    // The record holds plain pointers to fields and ships, so it is released while the engine's
    // objects still exist.
    data.reset();
    EngineTest::TearDown();
  }

  static GridFieldController* MakeField(const char* name, float z) { return battle_test::MakeFourByFourField(name, z); }

  // Makes a ship with one cannon as its child. The asset database takes over the record, and the
  // ship only points to it. The batch covers the creation of the object, its cannon and the
  // assignment of the data, so the ship is complete when the batch ends. Pass a launcher pointer
  // to get hold of the cannon and read its targets.
  ShipController* MakeShip(const std::string& name, int ammoCount, RecordingLauncher** launcher = nullptr) {
    auto shipData = std::make_unique<ShipData>();
    shipData->health = 1.0f;
    shipData->ammoCount = ammoCount;
    ShipData* asset = engine::AssetDatabase::Adopt(std::move(shipData));
    engine::LifecycleBatch batch;
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(kShipLayer);
    auto* cannon = SceneObject::Create("Cannon", &object->GetTransform())->AddComponent<RecordingLauncher>();
    if (launcher) *launcher = cannon;
    auto* ship = object->AddComponent<ShipController>();
    ship->data = asset;
    return ship;
  }

  // Both sides, the fields manager (which covers the enemy field at the fight), the shot
  // counter, the handler given the record, and a camera above both fields.
  void Build(int shots) {
    humanField = MakeField("Field0", 0.0f);
    enemyField = MakeField("Field1", -10.0f);
    std::vector<std::unique_ptr<PlayerEntity>> players;
    // The human side comes first and the enemy second, which is why Enemy() asks for player 1.
    // Only the human ship's cannon is kept, since only its shots are checked.
    players.push_back(std::make_unique<PlayerEntity>(humanField, EPlayerType::Human,
                                                     std::vector<ShipController*>{MakeShip("Human", shots, &launcher)},
                                                     std::make_unique<IdlePlacer>(), nullptr));
    players.push_back(std::make_unique<PlayerEntity>(enemyField, EPlayerType::AI, std::vector<ShipController*>{MakeShip("Enemy", 1)},
                                                     std::make_unique<IdlePlacer>(), nullptr));
    data = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{humanField, enemyField},
                                        engine::AssetDatabase::FindAs<LevelSettings>("Level"), nullptr,
                                        std::make_unique<DefaultRules>());
    // The rules get the finished record before the stage is updated from it.
    data->Rules()->Init(data.get());
    data->UpdateStage();

    bar = SceneObject::Create("AmmoBar")->AddComponent<CountingBar>();
    auto* fields = SceneObject::Create("Fields")->AddComponent<FieldsManager>();
    handler = SceneObject::Create("Human")->AddComponent<HumanPlayerHandler>();
    handler->ammoBar = bar;
    handler->onHandlingStarted.Add([this] { ++started; });
    handler->onHandlingEnded.Add([this] { ++ended; });
    // Both components are initialised before the event that carries the record is sent, and the
    // fight is handled last, once the record is known. With another order the enemy field might
    // not be covered when the tests begin.
    fields->Init();
    handler->Init();
    EventisOrrinExtension::OnEvent(watcher, EventsGame::OnSharedDataCreated, data.get());
    fields->HandleFight();

    camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->isMain = true;
    // The fields start at z 0 and z -10 and are 4 cells of size 1 deep, so the cell centres span
    // -10 to 3. The middle is -3.5, and 1.5 is the middle of 0 to 3 along x.
    camera->GetTransform().SetPosition({1.5f, 30.0f, -3.5f});
    // The camera looks straight down, so the y axis would be parallel to the view and useless as
    // an up direction; z is given instead.
    camera->GetTransform().LookAt({1.5f, 0.0f, -3.5f}, {0, 0, 1});
  }

  PlayerEntity* Human() const { return data->HumanPlayer(); }
  PlayerEntity* Enemy() const { return data->Player(1); }
  CellNode* EnemyCell(int x, int z) const { return enemyField->GetNodeAs<CellNode>(x, z); }
  CellNode* OwnCell(int x, int z) const { return humanField->GetNodeAs<CellNode>(x, z); }

  // The turn is started on the side first and the handler is told afterwards, by hand, because
  // nothing in this fixture passes the start of a turn on to it.
  void StartHumanTurn() {
    Human()->StartTurn();
    handler->HandleTurnStarted(Human());
  }

  // Gives the screen point of a cell's centre, moved sideways by dx on the screen. Small shifts
  // stay on the same cell, which lets a test move a touch without leaving it. The depth is
  // dropped, as a touch has none.
  engine::Vector3 ScreenOf(const CellNode* cell, float dx = 0.0f) const {
    engine::Vector3 p = camera->WorldToScreenPoint(cell->Position());
    return {p.x + dx, p.y, 0.0f};
  }
  // A screen point far off both fields.
  static engine::Vector3 Water() { return {5.0f, 5.0f, 0.0f}; }

  // Sends the input event directly, with the disabled touch handler as sender, so no frame has to
  // run and no pointer has to be simulated.
  void Input(EInputState state, engine::Vector3 start, engine::Vector3 end) {
    EventisOrrinExtension::OnEvent(finger, EventsInput::OnInput, InputData(state, start, end));
  }
  // Marking happens on the start of the touch. The end is sent too, so that the next tap counts as
  // a new touch.
  void Tap(const CellNode* cell, float dx = 0.0f) {
    engine::Vector3 p = ScreenOf(cell, dx);
    Input(EInputState::Start, p, p);
    Input(EInputState::End, p, p);
  }

  int Count(const char* name) const {
    int n = 0;
    for (const Raised& r : watcher->raised) n += r.name == name ? 1 : 0;
    return n;
  }
  // Cells in the order of their updates, with repeats: a cell that was marked and then unmarked is
  // listed twice.
  std::vector<CellNode*> Updates() const {
    std::vector<CellNode*> out;
    for (const Raised& r : watcher->raised) {
      if (r.name == EventsGame::OnTargetUpdate) out.push_back(r.cell);
    }
    return out;
  }
  static std::vector<engine::Vector3> PositionsOf(const std::vector<CellNode*>& cells) {
    std::vector<engine::Vector3> out;
    for (CellNode* c : cells) out.push_back(c->Position());
    return out;
  }

  std::unique_ptr<SharedData> data;
  GridFieldController* humanField = nullptr;
  GridFieldController* enemyField = nullptr;
  HumanPlayerHandler* handler = nullptr;
  CountingBar* bar = nullptr;
  engine::Camera* camera = nullptr;
  RecordingLauncher* launcher = nullptr;
  EventWatcher* watcher = nullptr;
  TouchInputHandler* finger = nullptr;
  int started = 0;
  int ended = 0;
};

// Three shots and three taps: the counter goes 3, 2, 1, 0, and the third mark fires the volley
// without any further confirmation.
TEST_F(HumanPlayerTest, TapsMarkCellsAndTheLastMarkFiresAtExactlyThem) {
  Build(3);
  StartHumanTurn();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(handler->MaxAmmo(), 3);
  ASSERT_TRUE(bar->GetSceneObject().ActiveSelf());
  EXPECT_EQ(bar->CurrentAmmoes(), 3);

  std::vector<CellNode*> cells{EnemyCell(2, 1), EnemyCell(0, 3), EnemyCell(3, 0)};
  Tap(cells[0]);
  EXPECT_EQ(bar->CurrentAmmoes(), 2);
  EXPECT_TRUE(cells[0]->IsTargeted());
  Tap(cells[1]);
  EXPECT_EQ(bar->CurrentAmmoes(), 1);
  // Two of three cells are marked, and nothing may be fired before the last one.
  EXPECT_TRUE(launcher->targets.empty());
  Tap(cells[2]);
  EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
  EXPECT_EQ(bar->CurrentAmmoes(), 0);
  // The launcher hands out no projectiles, so none can be given back and the volley stays counted
  // as three in flight.
  EXPECT_EQ(Human()->Ammoes, 3);

  // Each mark: the action, then the cell's update, both sent by the handler.
  ASSERT_EQ(watcher->raised.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(watcher->raised[2 * i].name, EventsGame::OnHumanAction);
    EXPECT_EQ(watcher->raised[2 * i + 1].name, EventsGame::OnTargetUpdate);
    EXPECT_EQ(watcher->raised[2 * i + 1].cell, cells[i]);
    EXPECT_EQ(watcher->raised[2 * i].sender, handler);
    EXPECT_EQ(watcher->raised[2 * i + 1].sender, handler);
  }

  // Input while the volley flies changes nothing.
  Tap(EnemyCell(1, 1));
  EXPECT_EQ(watcher->raised.size(), 6u);
  EXPECT_FALSE(EnemyCell(1, 1)->IsTargeted());

  // Shots leave over several frames, so the targets are compared only after some have run; their
  // order is that of the marks.
  Frames(5);
  EXPECT_EQ(launcher->targets, PositionsOf(cells));
}

TEST_F(HumanPlayerTest, TappingAMarkedCellUnmarksItAndTheSameTouchCannotMarkItAgainUntilItLeft) {
  Build(3);
  StartHumanTurn();
  CellNode* a = EnemyCell(1, 1);
  CellNode* b = EnemyCell(2, 1);
  Tap(a);
  ASSERT_TRUE(a->IsTargeted());

  engine::Vector3 onA = ScreenOf(a, 1.0f);
  // The start of a touch on a marked cell takes the mark away and gives the shot back, so the
  // counter returns from 2 to 3. From then on this touch must not mark the cell again while it
  // stays there.
  Input(EInputState::Start, onA, onA);
  EXPECT_FALSE(a->IsTargeted());
  EXPECT_EQ(bar->CurrentAmmoes(), 3);
  EXPECT_EQ(Count(EventsGame::OnHumanAction), 2);
  EXPECT_EQ(Updates(), (std::vector<CellNode*>{a, a}));
  EXPECT_TRUE(handler->Nodes().empty());

  // Resting on it, or leaving to open water and coming back, marks nothing.
  Input(EInputState::Continue, onA, ScreenOf(a, 2.0f));
  // Open water is not another cell, so passing over it does not lift the block.
  Input(EInputState::Continue, onA, Water());
  Input(EInputState::Continue, onA, ScreenOf(a, -1.0f));
  EXPECT_FALSE(a->IsTargeted());
  // Two events from the first tap and two from the unmarking; the moves since then have added
  // none.
  EXPECT_EQ(watcher->raised.size(), 4u);

  // Onto another cell and back: both are marked.
  Input(EInputState::Continue, onA, ScreenOf(b));
  Input(EInputState::Continue, onA, ScreenOf(a));
  Input(EInputState::End, onA, ScreenOf(a));
  EXPECT_TRUE(a->IsTargeted());
  EXPECT_TRUE(b->IsTargeted());
  // The order of the list is the order of marking, so the cell that was unmarked comes last now.
  // Two of three shots are used and the volley is still waiting.
  EXPECT_EQ(handler->Nodes(), (std::vector<CellNode*>{b, a}));
  EXPECT_EQ(bar->CurrentAmmoes(), 1);
  EXPECT_EQ(Count(EventsGame::OnHumanAction), 4);
}

// Only a touch that starts on a marked cell unmarks it; one that merely passes over leaves the
// mark alone. Four shots for three marks keep the volley from being fired during the test.
TEST_F(HumanPlayerTest, DraggingOverAMarkedCellLeavesItMarked) {
  Build(4);
  StartHumanTurn();
  CellNode* a = EnemyCell(0, 2);
  CellNode* b = EnemyCell(1, 2);
  CellNode* c = EnemyCell(2, 2);
  Tap(b);
  engine::Vector3 start = ScreenOf(a);
  Input(EInputState::Start, start, start);
  Input(EInputState::Continue, start, ScreenOf(b));
  Input(EInputState::Continue, start, ScreenOf(c));
  Input(EInputState::End, start, ScreenOf(c));
  EXPECT_TRUE(b->IsTargeted());
  // The passed cell keeps its first place and is neither added a second time nor reported again.
  EXPECT_EQ(handler->Nodes(), (std::vector<CellNode*>{b, a, c}));
  EXPECT_EQ(Updates(), (std::vector<CellNode*>{b, a, c}));
  EXPECT_TRUE(launcher->targets.empty());
}

// The merging lesson demonstrates a drag with simulated inputs that say a lesson made them:
// they reach every "ON_INPUT" listener, but they are not the player's targeting.
TEST_F(HumanPlayerTest, ALessonsSimulatedDragMarksNothing) {
  Build(2);
  StartHumanTurn();
  CellNode* a = EnemyCell(0, 1);
  CellNode* b = EnemyCell(2, 1);
  auto* lesson = SceneObject::Create("Lesson")->AddComponent<LessonStandIn>();
  // Goes through InputData::ProcessInput, which carries the source of the input; Lesson is what
  // sets this drag apart from a finger's.
  InputData::ProcessInput(EInputState::Start, ScreenOf(a), ScreenOf(a), lesson, EInputSource::Lesson);
  InputData::ProcessInput(EInputState::Continue, ScreenOf(a), ScreenOf(b), lesson, EInputSource::Lesson);
  InputData::ProcessInput(EInputState::End, ScreenOf(a), ScreenOf(b), lesson, EInputSource::Lesson);
  EXPECT_FALSE(a->IsTargeted());
  EXPECT_FALSE(b->IsTargeted());
  EXPECT_TRUE(watcher->raised.empty());
  EXPECT_EQ(bar->CurrentAmmoes(), 2);

  // The counter-check: a touch sent along the same path as a finger's does mark the cell, so the
  // lesson's drag was not ignored merely because of the path.
  InputData::ProcessInput(EInputState::Start, ScreenOf(b, 1.0f), ScreenOf(b, 1.0f), finger, EInputSource::Finger);
  EXPECT_EQ(handler->Nodes(), (std::vector<CellNode*>{b}));
}

// Through the platform's pointer and the touch input handler: a drag across five cells with
// three shots marks the first three, each once, and fires; the rest of the drag is ignored.
TEST_F(HumanPlayerTest, ADragAcrossCellsMarksEachOnceUpToTheShots) {
  Build(3);
  // This touch handler is enabled and reads the simulated pointer, unlike the fixture's disabled
  // one. It is needed before the first pointer event.
  SceneObject::Create("Touch")->AddComponent<TouchInputHandler>();
  StartHumanTurn();
  // The field is only four cells wide, so the fifth cell is reached by turning into the next row.
  std::vector<CellNode*> row{EnemyCell(0, 0), EnemyCell(1, 0), EnemyCell(2, 0), EnemyCell(3, 0), EnemyCell(3, 1)};
  auto at = [this](CellNode* cell, float dx) {
    engine::Vector3 p = ScreenOf(cell, dx);
    return engine::Vector2{p.x, p.y};
  };
  engine::Input::PointerDown(0, at(row[0], 0.0f));
  // A frame runs after each pointer change so that the handler gets to see every position, and not
  // just the last one.
  Frames(1);
  engine::Input::PointerMove(0, at(row[0], 3.0f));
  Frames(1);
  for (std::size_t i = 1; i < row.size(); ++i) {
    // Each cell is touched at two points, left and right of its centre. The second move is still
    // on the same cell and must not mark it twice.
    engine::Input::PointerMove(0, at(row[i], -2.0f));
    Frames(1);
    engine::Input::PointerMove(0, at(row[i], 2.0f));
    Frames(1);
  }
  engine::Input::PointerUp(0, at(row[4], 2.0f));
  Frames(5);
  // The third mark uses up the shots and fires, so (3, 0) and (3, 1) are passed over without
  // effect while the finger is still down.
  EXPECT_EQ(Updates(), (std::vector<CellNode*>{row[0], row[1], row[2]}));
  EXPECT_FALSE(row[3]->IsTargeted());
  EXPECT_FALSE(row[4]->IsTargeted());
  EXPECT_EQ(launcher->targets, PositionsOf({row[0], row[1], row[2]}));
}

TEST_F(HumanPlayerTest, CellsThatCannotBeMarkedAreIgnored) {
  Build(3);
  CellNode* missed = EnemyCell(0, 0);
  CellNode* hitted = EnemyCell(1, 0);
  missed->Reveal();
  missed->SetState(ECellState::Missed);
  hitted->Reveal();
  hitted->SetState(ECellState::Hitted);
  StartHumanTurn();
  // With 14 of the 16 cells still open, the three shots are not limited by the field.
  EXPECT_EQ(handler->MaxAmmo(), 3);

  // The cases hold screen points instead of cells, because open water has no cell to point to.
  struct Case {
    const char* what;
    engine::Vector3 point;
  };
  for (const Case& c : {Case{"missed", ScreenOf(missed)}, Case{"hitted", ScreenOf(hitted)},
                        Case{"own field", ScreenOf(OwnCell(1, 1))}, Case{"open water", Water()}}) {
    Input(EInputState::Start, c.point, c.point);
    Input(EInputState::End, c.point, c.point);
    EXPECT_TRUE(watcher->raised.empty()) << c.what;
  }
  EXPECT_FALSE(OwnCell(1, 1)->IsTargeted());
  EXPECT_EQ(bar->CurrentAmmoes(), 3);
  EXPECT_TRUE(handler->Nodes().empty());
}

TEST_F(HumanPlayerTest, InputOutsideTheHumanTurnIsIgnored) {
  Build(2);
  CellNode* cell = EnemyCell(2, 2);
  Tap(cell);  // fleet building: no turn yet
  Enemy()->StartTurn();
  // The handler is told about the enemy's turn as well, and has to leave it alone: no current
  // player and no started event.
  handler->HandleTurnStarted(Enemy());
  Tap(cell, 1.0f);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(handler->Current(), nullptr);
  EXPECT_TRUE(watcher->raised.empty());

  StartHumanTurn();
  Tap(cell);
  ASSERT_EQ(handler->Nodes().size(), 1u);
  // The end of the turn is not passed on by hand: the handler learns of it from the side, drops
  // its marks and reports the end.
  Human()->EndTurn();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(handler->Current(), nullptr);
  EXPECT_TRUE(handler->Nodes().empty());
  Tap(EnemyCell(3, 3));
  // Only the tap during the human turn counts. Dropping the marks at the end of the turn raises no
  // further update.
  EXPECT_EQ(Count(EventsGame::OnTargetUpdate), 1);
}

TEST_F(HumanPlayerTest, TheVolleyIsCappedByTheOpenCellsLeft) {
  Build(4);
  enemyField->ForEachNode<CellNode>([](CellNode* c) {
    c->Reveal();
    c->SetState(ECellState::Missed);
  });
  // These two cells stay revealed and only lose their result. Being open for a shot depends on the
  // state, not on the cover.
  EnemyCell(0, 0)->SetState(ECellState::None);
  EnemyCell(3, 3)->SetState(ECellState::None);
  StartHumanTurn();
  // The ship has four shots but only two cells are open, so the volley is the smaller number, 2.
  // The counter still starts at 4.
  EXPECT_EQ(handler->MaxAmmo(), 2);
  EXPECT_EQ(bar->CurrentAmmoes(), 4);
  Tap(EnemyCell(0, 0));
  Tap(EnemyCell(3, 3));
  // The volley is fired once the marks reach MaxAmmo, not when the counter reaches zero; it is
  // hidden while still at 2.
  EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
  EXPECT_EQ(bar->CurrentAmmoes(), 2);
  Frames(3);
  EXPECT_EQ(launcher->targets, PositionsOf({EnemyCell(0, 0), EnemyCell(3, 3)}));
}

// With no open cell the limit is 0, which is reached without any tap. Were the handler to wait for
// one, the turn could not end.
TEST_F(HumanPlayerTest, ATurnWithNothingToMarkFiresItsEmptyVolleyAtOnce) {
  Build(2);
  enemyField->ForEachNode<CellNode>([](CellNode* c) {
    c->Reveal();
    c->SetState(ECellState::Missed);
  });
  StartHumanTurn();
  EXPECT_EQ(handler->MaxAmmo(), 0);
  EXPECT_TRUE(Human()->IsReadyEnd());
  EXPECT_FALSE(bar->GetSceneObject().ActiveSelf());
}

}  // namespace
