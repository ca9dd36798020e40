// The battle's screen views against a record of real sides and ships: the shot counter,
// the health bar over a ship, the side health bar, the ships bar with its icons, the marks
// panel and the camera-facing widget. Placement ends as soon as it is asked for.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/BaseRules.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/field/GridScale.h"
#include "game/presentation/UIAmmoBar.h"
#include "game/presentation/UIHealthBar.h"
#include "game/presentation/UIPlayerHandlesView.h"
#include "game/presentation/UIPlayerHealthBar.h"
#include "game/presentation/UIShipItem.h"
#include "game/presentation/UIShipsBar.h"
#include "game/presentation/UIWorldSpaceCanvas.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/game/presentation/SideStubs.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;

namespace {

// A hull of columns x rows cells of the default 1 x 1 grid.
class HullRenderer : public engine::Renderer {
 public:
  // Each cell counts for 0.9 of a unit, so a hull stays just short of its whole cells: 2 columns
  // measure 1.8, not 2. The icon tests still expect a 2 x 2 hull to count as 4 cells, so they also
  // cover turning such a measure back into whole cells.
  bool LocalBounds(engine::Bounds& bounds) const override {
    bounds = engine::Bounds({0, 0, 0}, {columns * 0.9f, 1.0f, rows * 0.9f});
    return true;
  }
  int columns = 1;
  int rows = 1;
};

using presentation_test::IdleRules;
using presentation_test::InstantPlacer;

// An empty component that serves as the sender, since an event is sent in the name of some
// component.
struct Announcer : engine::Component {};

// Fixture for the views. A test makes ships, builds the record from them, creates and initialises
// a view, sets the view's fields and then calls Announce, after which stages and damage drive the
// view through the record's own events.
class HudTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With a root that does not exist, the assets in play are the ones a test adopts or registers
    // itself.
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    // The templates Item1 to Item4 are named after the number of cells they stand for, so an
    // icon's name in a test tells which size was picked for its ship.
    for (int cells = 1; cells <= 4; ++cells) {
      engine::Templates::Register("Item" + std::to_string(cells), [](SceneObject& root) {
        root.AddComponent<engine::Image>()->color = engine::Color::White();
        // The sunk mark sits on a child object, apart from the tinted image on the root. The
        // colour checks therefore read the image of the item's own object.
        auto* sunk = SceneObject::Create("Sunk", &root.GetTransform())->AddComponent<engine::Image>();
        root.AddComponent<UIShipItem>()->destroyedImage = sunk;
      });
    }
    sender = SceneObject::Create("Level")->AddComponent<Announcer>();
  }
  void TearDown() override {
    // The record's sides were built from raw pointers to ships in the scene, so the record goes
    // first, while those ships still exist.
    record.reset();
    EngineTest::TearDown();
  }

  // Builds a ship with its own data asset, so that one ship's health can differ from another's.
  // Each has 2 shots, which gives a side of two ships 4 in total. The footprint is set only
  // through the hull's size.
  ShipController* MakeShip(const std::string& name, float health, int columns = 1, int rows = 1) {
    auto data = std::make_unique<ShipData>();
    data->health = health;
    data->ammoCount = 2;
    // The database takes over the data here. The raw pointer is what the ship keeps, so the asset
    // has to be adopted before the unique pointer goes out of scope.
    ShipData* asset = engine::AssetDatabase::Adopt(std::move(data));
    // The batch stays open until the method returns, by which time the ship's data, the hull's
    // size and the grid target are all in place.
    engine::LifecycleBatch batch;
    SceneObject* object = SceneObject::Create(name);
    auto* ship = object->AddComponent<ShipController>();
    ship->data = asset;
    auto* hull = object->AddComponent<HullRenderer>();
    hull->columns = columns;
    hull->rows = rows;
    object->AddComponent<GridScale>()->target = hull;
    return ship;
  }

  // A side gets no field and its own InstantPlacer, which reports the ships as placed within the
  // very call that asks for it. Tests can therefore check the result of StartPlacing without
  // waiting for a placement to finish.
  static std::unique_ptr<PlayerEntity> Side(EPlayerType type, const std::vector<ShipController*>& ships) {
    return std::make_unique<PlayerEntity>(nullptr, type, ships, std::make_unique<InstantPlacer>(), nullptr);
  }

  // The human side and two enemy fleets, one per stage.
  void MakeRecord(std::vector<ShipController*> human, std::vector<ShipController*> first,
                  std::vector<ShipController*> second) {
    std::vector<std::unique_ptr<PlayerEntity>> players;
    // The order gives the indices the tests rely on: the human side is player 0, the fleet of the
    // first stage player 1 and that of the second player 2.
    players.push_back(Side(EPlayerType::Human, human));
    players.push_back(Side(EPlayerType::AI, first));
    players.push_back(Side(EPlayerType::AI, second));
    record = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{}, nullptr, nullptr,
                                          std::make_unique<IdleRules>());
  }

  // Views must have been initialised by now, or they miss the record. Fields such as the target
  // side are also set before this call.
  void Announce() { EventisOrrinExtension::OnEvent(sender, EventsGame::OnSharedDataCreated, record.get()); }

  // Advances the stage and places the human side and the new enemy, as the rules do.
  void NextStage() {
    // The stage moves first because AIPlayer follows it: after the first call it is player 1,
    // after the second player 2. Placing before the update would place the former fleet.
    record->UpdateStage();
    record->HumanPlayer()->StartPlacing();
    record->AIPlayer()->StartPlacing();
  }

  template <class T>
  T* MakeShared(const char* name) {
    auto* view = SceneObject::Create(name)->AddComponent<T>();
    // Init is called by hand, before the test announces the record, so that the view is ready to
    // receive it.
    view->Init();
    return view;
  }

  static engine::Image* MakeImage(const char* name, engine::Transform* parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<engine::Image>();
  }

  // The icons shown below a bar (active, not being destroyed), as "template:ship".
  static std::vector<std::string> Icons(const UIShipsBar& bar) {
    // The names come out in child order, so comparing the whole list checks the order of the icons
    // as well as their choice. A child without a UIShipItem is skipped, and an icon that holds no
    // ship reads as "none".
    std::vector<std::string> out;
    const SceneObject& object = bar.GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      SceneObject* child = object.Child(i);
      auto* item = child->GetComponent<UIShipItem>();
      if (child->IsDestroyPending() || !child->ActiveSelf() || !item) continue;
      out.push_back(child->Name() + ":" + (item->Ship() ? item->Ship()->GetSceneObject().Name() : "none"));
    }
    return out;
  }

  Announcer* sender = nullptr;
  std::unique_ptr<SharedData> record;
};

TEST_F(HudTest, ShotCounterShowsTheSidesShotsAndFollowsPicksAndReleases) {
  // Two ships with 2 shots each make the 4 that the counter has to show first.
  MakeRecord({MakeShip("A", 1), MakeShip("B", 1)}, {}, {});
  // The object starts inactive, so the first check proves that ShowBar itself switches it on.
  SceneObject* object = SceneObject::Create("Ammo", nullptr, false);
  auto* bar = object->AddComponent<UIAmmoBar>();
  bar->ammoes = SceneObject::Create("Count", &object->GetTransform())->AddComponent<engine::Text>();

  bar->ShowBar(record->HumanPlayer()->AmmoCount());
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(bar->ammoes->text, "4");
  // True takes a shot off the counter and false gives one back: 4 goes to 2 after two picks, then
  // to 3 after one release.
  bar->UpdateBar(true);
  bar->UpdateBar(true);
  EXPECT_EQ(bar->ammoes->text, "2");
  bar->UpdateBar(false);
  EXPECT_EQ(bar->ammoes->text, "3");
  EXPECT_EQ(bar->CurrentAmmoes(), 3);
  bar->HideBar();
  EXPECT_FALSE(object->ActiveSelf());
  // Showing the bar again starts from the number passed in. The 3 left from before must not come
  // back.
  bar->ShowBar(1);
  EXPECT_EQ(bar->ammoes->text, "1");
  EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(HudTest, ShipHealthBarAppearsOnTheFirstHitTrailsTheLossAndFadesOutWhenSunk) {
  // With 4 health, each hit of 1 is a quarter of the bar.
  ShipController* ship = MakeShip("Ship", 4);
  // The bar is placed under the ship and given neither ship nor canvas group. The checks below
  // show that it finds both by itself.
  SceneObject* object = SceneObject::Create("HealthBar", &ship->GetTransform());
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* bar = object->AddComponent<UIHealthBar>();
  bar->foreground = MakeImage("Front", &object->GetTransform());
  bar->middleground = MakeImage("Middle", &object->GetTransform());
  bar->duration = 0.5f;
  // Longer than the 0.5 s duration, so a fade or fill started without any hit would have become
  // visible by now.
  Seconds(0.6);
  EXPECT_EQ(bar->ship, ship);
  EXPECT_EQ(bar->canvas, group);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);  // untouched: no bar
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 1.0f);

  ship->ReceiveDamage(1);
  // Halfway through the 0.5 s, the alpha should be near 0.5 and the fill near 0.875, on its way
  // from 1 to 0.75. The wide limits leave room for frame steps and easing.
  Seconds(0.25);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.8f);
  EXPECT_GT(bar->foreground->FillAmount(), 0.8f);
  EXPECT_LT(bar->foreground->FillAmount(), 0.95f);
  // At 0.55 s the fade and the front fill have ended, while the middle one is still on its way
  // down. At 1.05 s, after the next wait, it has caught up as well.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 0.75f);
  EXPECT_GT(bar->middleground->FillAmount(), 0.75f);  // still showing the loss
  Seconds(0.5);
  EXPECT_FLOAT_EQ(bar->middleground->FillAmount(), 0.75f);

  // Three hits arrive with no frame between them, so each lands before the tweens of the one
  // before have run. The bar must still end at the last value: 4 - 1 - 3 = 0.
  ship->ReceiveDamage(1);
  ship->ReceiveDamage(1);
  ship->ReceiveDamage(1);  // sinks
  // A little over two durations, enough for the trailing fill to reach zero and for the whole bar
  // to fade.
  Seconds(1.1);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(bar->middleground->FillAmount(), 0.0f);
}

TEST_F(HudTest, SideHealthBarTweensToTheSidesShareOfItsStartHealthOnceItsShipsArePlaced) {
  // The fleet starts with 4 x 10 = 40 health, the total that the shares below are taken from.
  std::vector<ShipController*> fleet{MakeShip("A", 10), MakeShip("B", 10), MakeShip("C", 10), MakeShip("D", 10)};
  MakeRecord(fleet, {MakeShip("E", 1)}, {});
  auto* bar = MakeShared<UIPlayerHealthBar>("HumanHealth");
  bar->foreground = MakeImage("Fill");
  Announce();
  EXPECT_FLOAT_EQ(bar->duration, 0.2f);

  // Ten hits sink the first ship and leave 30 of 40. The bar may not show this before the side is
  // placed, even though more than its 0.2 s duration passes.
  for (int i = 0; i < 10; ++i) fleet[0]->ReceiveDamage(1);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 1.0f);  // not placed yet: not shown

  NextStage();
  EXPECT_EQ(bar->Player(), record->HumanPlayer());
  // Half of the 0.2 s duration: the fill should be near 0.875, between 1 and 0.75. This tells a
  // tween from a jump.
  Seconds(0.1);
  EXPECT_GT(bar->foreground->FillAmount(), 0.76f);
  EXPECT_LT(bar->foreground->FillAmount(), 0.99f);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 0.75f);

  // 30 - 1 = 29 health left. The sunk ship's 10 still count in the start total, so the share is
  // 29/40 and not 29/30.
  fleet[1]->ReceiveDamage(1);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 29.0f / 40.0f);

  // Placed again for the next stage: one damage handler still, the value unchanged.
  NextStage();
  // Placing happens once per stage, so a bar that subscribed each time without letting go would
  // leave two handlers here.
  EXPECT_EQ(record->HumanPlayer()->onShipDamaged.Count(), 1u);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 29.0f / 40.0f);
}

TEST_F(HudTest, EnemyHealthBarSwitchesToTheFleetOfEachStage) {
  ShipController* first = MakeShip("E1", 2);
  ShipController* second = MakeShip("E2", 4);
  MakeRecord({MakeShip("H", 1)}, {first}, {second});
  auto* bar = MakeShared<UIPlayerHealthBar>("EnemyHealth");
  // The target is set before the record is announced, so that the bar follows the enemy from the
  // first stage on.
  bar->target = EPlayerType::AI;
  bar->foreground = MakeImage("Fill");
  Announce();

  NextStage();
  EXPECT_EQ(bar->Player(), record->Player(1));
  // One of the first fleet's 2 health is lost, which gives 0.5.
  first->ReceiveDamage(1);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 0.5f);

  // The new fleet is untouched, so the bar has to rise from 0.5 back to 1.
  NextStage();
  EXPECT_EQ(bar->Player(), record->Player(2));
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 1.0f);
  first->ReceiveDamage(1);  // the former fleet no longer moves the bar
  // The second fleet keeps 3 of its 4 health, which gives 0.75. The hit before this one sinks the
  // only ship of the former fleet, and a bar still bound to it would be driven toward 0.
  second->ReceiveDamage(1);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->foreground->FillAmount(), 0.75f);
}

TEST_F(HudTest, ShipsBarShowsOneIconPerShipFromTheItemOfItsFootprint) {
  ShipController* boat = MakeShip("Boat", 1);
  // 2 x 2 cells make a ship of size 4, and the 1 x 2 ship below has size 2. The list of items is
  // ordered by size, starting with one cell.
  ShipController* square = MakeShip("Square", 4, 2, 2);
  ShipController* pair = MakeShip("Pair", 2, 1, 2);
  MakeRecord({boat, square, pair}, {}, {});
  auto* bar = MakeShared<UIShipsBar>("HumanShips");
  bar->itemPrefabs = {"Item1", "Item2", "Item3", "Item4"};
  bar->color = engine::Color::Red();
  SceneObject::Create("Decoration", &bar->GetTransform());  // removed with the old icons
  Announce();

  // The stage update alone brings up the human side's icons. Nothing has been placed yet at this
  // point.
  record->UpdateStage();
  // The frame lets pending destruction finish, so that the child count no longer includes the
  // decoration.
  Frames(1);
  ASSERT_EQ(Icons(*bar), (std::vector<std::string>{"Item1:Boat", "Item4:Square", "Item2:Pair"}));
  EXPECT_EQ(bar->GetSceneObject().ChildCount(), 3u);
  for (UIShipItem* item : bar->GetSceneObject().GetComponentsInChildren<UIShipItem>()) {
    EXPECT_EQ(item->GetSceneObject().GetComponent<engine::Image>()->color, engine::Color::Red());
    EXPECT_FALSE(item->IsShownDestroyed());
  }

  // One hit of 4 health only damages the ship. The icon must change when the ship sinks, which the
  // three hits below bring about, and not at the first damage.
  square->ReceiveDamage(1);
  auto* squareIcon = bar->GetSceneObject().Child(1)->GetComponent<UIShipItem>();
  EXPECT_FALSE(squareIcon->IsShownDestroyed());
  for (int i = 0; i < 3; ++i) square->ReceiveDamage(1);
  EXPECT_TRUE(squareIcon->IsShownDestroyed());

  // Enabling again rebuilds: the same icons on the same objects, no copies; the sunk ship's
  // icon is initialised afresh.
  std::vector<SceneObject*> before;
  // The object pointers are kept to tell reused icons from new ones that merely look the same.
  for (std::size_t i = 0; i < 3; ++i) before.push_back(bar->GetSceneObject().Child(i));
  bar->SetEnabled(false);
  bar->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item1:Boat", "Item4:Square", "Item2:Pair"}));
  ASSERT_EQ(bar->GetSceneObject().ChildCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(bar->GetSceneObject().Child(i), before[i]);
  EXPECT_FALSE(squareIcon->IsShownDestroyed());

  // A ship that joins in the fleet-building phase (bought or merged) shows once the side's
  // fleet is placed for the fight.
  record->HumanPlayer()->AddShips({MakeShip("Late", 1)});
  record->HumanPlayer()->StartPlacing();
  Frames(1);
  // The new ship's icon comes last, as in the fleet, and a second Item1 appears because the first
  // is still taken by Boat.
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item1:Boat", "Item4:Square", "Item2:Pair", "Item1:Late"}));
}

TEST_F(HudTest, EnemyShipsBarShowsTheNewWaveAtEachStageAndWaitsForAFleetStillEmpty) {
  // A2 covers 3 x 1 cells and so needs Item3. The second enemy fleet is left empty on purpose.
  MakeRecord({MakeShip("H", 1)}, {MakeShip("A1", 1), MakeShip("A2", 3, 3, 1)}, {});
  auto* bar = MakeShared<UIShipsBar>("EnemyShips");
  bar->target = EPlayerType::AI;
  bar->itemPrefabs = {"Item1", "Item2", "Item3", "Item4"};
  Announce();

  record->UpdateStage();
  Frames(1);
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item1:A1", "Item3:A2"}));

  // The second fleet has no ships when its stage begins: the bar fills when they are placed.
  record->UpdateStage();
  Frames(1);
  EXPECT_TRUE(Icons(*bar).empty());
  EXPECT_EQ(bar->GetSceneObject().ChildCount(), 2u);  // hidden, kept for the next fleet
  // B1 needs Item2, and the two hidden icons are an Item1 and an Item3. Neither fits, so a third
  // icon is made and the other two stay hidden.
  record->AIPlayer()->AddShips({MakeShip("B1", 2, 1, 2)});
  record->AIPlayer()->StartPlacing();
  Frames(1);
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item2:B1"}));

  // Hidden icons are taken again by ships of their size, in ship order, and let go of the
  // ship they showed before.
  ShipController* wide = MakeShip("B2", 3, 3, 1);
  record->AIPlayer()->AddShips({wide, MakeShip("B3", 1)});
  record->AIPlayer()->StartPlacing();
  Frames(1);
  // The icons were made in the order Item1, Item3, Item2 but have to stand in ship order, so the
  // reused ones are moved as well. The count stays at 3 because B2 takes the hidden Item3 and B3
  // the hidden Item1.
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item2:B1", "Item3:B2", "Item1:B3"}));
  EXPECT_EQ(bar->GetSceneObject().ChildCount(), 3u);
  // Three hits sink B2. Its icon once showed A2, so this proves that the reused icon listens to
  // its new ship.
  for (int i = 0; i < 3; ++i) wide->ReceiveDamage(1);
  EXPECT_TRUE(bar->GetSceneObject().Child(1)->GetComponent<UIShipItem>()->IsShownDestroyed());
}

TEST_F(HudTest, ShipsBarLeavesOutAShipWithoutAnItemForItsSize) {
  // The ship without an item comes first in the fleet, so the test also shows that leaving it out
  // does not stop the icons after it.
  MakeRecord({MakeShip("Big", 4, 2, 2), MakeShip("Boat", 1)}, {}, {});
  auto* bar = MakeShared<UIShipsBar>("HumanShips");
  bar->itemPrefabs = {"Item1"};
  Announce();
  record->UpdateStage();
  Frames(1);
  EXPECT_EQ(Icons(*bar), (std::vector<std::string>{"Item1:Boat"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Ships bar has no item for a ship of 4 cells"), 1);
}

TEST_F(HudTest, ShipIconCountsOnlyItsFirstInitAndLetsGoOfTheShipWhenDestroyed) {
  ShipController* first = MakeShip("First", 1);
  ShipController* second = MakeShip("Second", 1);
  // The icon is made straight from its template, without a bar, so that Init can be called twice
  // on the same object.
  SceneObject* object = engine::Templates::Instantiate("Item1");
  auto* item = object->GetComponent<UIShipItem>();
  item->Init(first, engine::Color::Blue());
  item->Init(second, engine::Color::Green());
  EXPECT_EQ(item->Ship(), first);
  EXPECT_EQ(object->GetComponent<engine::Image>()->color, engine::Color::Blue());
  // One handler on the first ship and none on the second: the ignored Init must not leave a
  // subscription behind either.
  EXPECT_EQ(first->onDestroyed.Count(), 1u);
  EXPECT_TRUE(second->onDestroyed.Empty());
  SceneObject::Destroy(object);
  // The destruction completes with the frame. After it the ship must hold no handler that would
  // call into the destroyed icon when it sinks.
  Frames(1);
  EXPECT_TRUE(first->onDestroyed.Empty());
}

// Adds a marks panel of 200 x 100 with an offset of 10 on each side. Its half sizes are thus 100 +
// 10 = 110 and 50 + 10 = 60, the numbers the corner checks use.
class MarksPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The mark templates build nothing. Tests tell the marks apart by the name of the template
    // alone.
    engine::Templates::Register("Point", [](SceneObject&) {});
    engine::Templates::Register("Miss", [](SceneObject&) {});
    engine::Templates::Register("Hit", [](SceneObject&) {});
    engine::LifecycleBatch batch;
    SceneObject* object = SceneObject::Create("Marks");
    rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    panel = object->AddComponent<UIPlayerHandlesView>();
    panel->sizeOffset = 10.0f;
    panel->pointVisualPrefab = "Point";
    panel->misspointVisualPrefab = "Miss";
    panel->hitpointVisualPrefab = "Hit";
  }
  engine::RectTransform* rect = nullptr;
  UIPlayerHandlesView* panel = nullptr;
};

TEST_F(MarksPanelTest, CornersPointsAndNormalisedPointsFollowTheRectangle) {
  const engine::Vector3 centre = rect->WorldPosition();
  EXPECT_EQ(panel->transform, rect);
  EXPECT_FLOAT_EQ(panel->Min().x, centre.x - 110.0f);
  EXPECT_FLOAT_EQ(panel->Min().y, centre.y - 60.0f);
  EXPECT_FLOAT_EQ(panel->Max().x, centre.x + 110.0f);
  EXPECT_FLOAT_EQ(panel->Max().y, centre.y + 60.0f);

  const engine::Vector2 max = panel->Max();
  // Points exactly on the border count as inside, at both corners. Half a unit beyond on either
  // axis does not.
  EXPECT_TRUE(panel->ValidatePoint(max));
  EXPECT_TRUE(panel->ValidatePoint(panel->Min()));
  EXPECT_FALSE(panel->ValidatePoint({max.x + 0.5f, centre.y}));
  EXPECT_FALSE(panel->ValidatePoint({centre.x, max.y + 0.5f}));

  // Points outside are clamped on each axis separately: too far right gives 1, too far down gives
  // 0.
  const engine::Vector2 outside = panel->GetNormalizedPoint({max.x + 50.0f, panel->Min().y - 50.0f});
  EXPECT_FLOAT_EQ(outside.x, 1.0f);
  EXPECT_FLOAT_EQ(outside.y, 0.0f);
  // Measured from the lower corner, x is (-55 + 110) / 220 = 0.25 and y is (30 + 60) / 120 = 0.75.
  const engine::Vector2 quarter = panel->GetNormalizedPoint({centre.x - 55.0f, centre.y + 30.0f});
  EXPECT_FLOAT_EQ(quarter.x, 0.25f);
  EXPECT_FLOAT_EQ(quarter.y, 0.75f);

  // The way back: 0.25 x 220 - 110 = -55 from the centre, while the 2.0 on y is clamped to 1 and
  // lands on the upper edge.
  const engine::Vector3 point = panel->GetPoint({0.25f, 2.0f});
  EXPECT_FLOAT_EQ(point.x, centre.x - 55.0f);
  EXPECT_FLOAT_EQ(point.y, max.y);
  EXPECT_FLOAT_EQ(point.z, 0.0f);
}

TEST_F(MarksPanelTest, MarksStayUntilThePanelIsEnabledAgainAfterAStageUpdate) {
  MakeRecord({}, {}, {});
  panel->Init();
  Announce();  // the record is delivered: the panel follows its stage updates
  panel->VisualizePoint({5.0f, 6.0f, 0.0f});
  // The flag picks the template: true gives the hit mark, false the miss mark. Both go to the
  // ghost list and not to that of the plain points.
  panel->VisualizeGhostPoint({1.0f, 2.0f, 0.0f}, true);
  panel->VisualizeGhostPoint({3.0f, 4.0f, 0.0f}, false);
  ASSERT_EQ(panel->visuals.size(), 1u);
  ASSERT_EQ(panel->ghostVisuals.size(), 2u);
  EXPECT_EQ(panel->visuals[0]->Name(), "Point");
  EXPECT_EQ(panel->ghostVisuals[0]->Name(), "Hit");
  EXPECT_EQ(panel->ghostVisuals[1]->Name(), "Miss");
  EXPECT_EQ(panel->visuals[0]->GetTransform().Parent(), &panel->GetTransform());
  EXPECT_FLOAT_EQ(panel->visuals[0]->GetTransform().Position().x, 5.0f);
  EXPECT_FLOAT_EQ(panel->visuals[0]->GetTransform().Position().y, 6.0f);

  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_EQ(panel->visuals.size(), 1u);  // no stage update: kept

  record->UpdateStage();
  // The stage update only sets the flag. The marks themselves stay until the panel is next
  // enabled.
  EXPECT_TRUE(panel->clearOnEnable);
  // The reference turns false once the object is destroyed, which lets the test ask about the mark
  // after its list has been emptied.
  engine::Ref<SceneObject> mark = panel->visuals[0];
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_TRUE(panel->visuals.empty());
  EXPECT_TRUE(panel->ghostVisuals.empty());
  // The flag is used up by the clearing, or each later enabling would drop the marks again.
  EXPECT_FALSE(panel->clearOnEnable);
  Frames(1);
  EXPECT_FALSE(mark);
  EXPECT_EQ(panel->GetSceneObject().ChildCount(), 0u);
}

TEST_F(HudTest, WorldSpaceWidgetTakesTheMainCameraAndTurnsToIt) {
  auto* camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->isMain = true;
  camera->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::SceneObject* object = nullptr;
  UIWorldSpaceCanvas* widget = nullptr;
  {
    // The inner block ends the batch before the checks, so the canvas and the widget are both on
    // the object by the time the camera is looked at.
    engine::LifecycleBatch batch;
    object = SceneObject::Create("Widget");
    object->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    widget = object->AddComponent<UIWorldSpaceCanvas>();
  }
  EXPECT_EQ(widget->camera, camera);
  EXPECT_EQ(widget->canvas->worldCamera, camera);

  Frames(1);
  EXPECT_NEAR(object->GetTransform().Forward().z, 1.0f, 1e-4f);  // lookAtCamera off: unturned
  widget->lookAtCamera = true;
  Frames(1);
  // The camera stands at x = 10 and the widget at the origin, so facing it means a forward
  // direction of (1, 0, 0).
  EXPECT_NEAR(object->GetTransform().Forward().x, 1.0f, 1e-4f);
}

}  // namespace
