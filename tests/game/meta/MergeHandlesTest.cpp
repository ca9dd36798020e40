/*
 * Plays finger drags of one ship onto another and checks what becomes of the ships, the human
 * side's list and the stored fleet. SetUp builds a small world in a fixed order: settings and
 * layers, field and ship templates, pool and catalogue, then the side, and last the MergeHandles
 * that listens for input. Drag feeds a Start, a Continue and an End to InputData in world points
 * turned into screen points, and the effects are checked at once, with frames run only where a
 * ship has to sail. The side in `shared` and the fleet in PlayerData are separate records of the
 * same ships, so most tests check both.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/nav/NavigationArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Screen.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Renderer.h"
#include "framework/input/InputData.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/DefaultRules.h"
#include "game/records/FieldData.h"
#include "game/battle/PlayerEntity.h"
#include "game/records/PoolIDCollection.h"
#include "game/battle/SharedData.h"
#include "game/records/ShipData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/meta/MergeHandles.h"
#include "game/ships/PlayerData.h"
#include "game/ships/RandomSmoothShipPlacer.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

// The two numbers are given their names by Layers::SetName in SetUp, and the masks in
// GameSettings.json refer to those names. A ship or plane on another layer would not match its
// mask.
constexpr int kShipLayer = 8;
constexpr int kPlaneLayer = 9;
// World units per cell side. The field, the hulls and GridScale share it, so a hull of 3 cells is
// 6 units long and measures 6 / 2 = 3 decks.
constexpr float kCell = 2.0f;

// A hull box of `cells` x 1 cells, as a renderer for the ship's GridScale.
class HullRenderer : public engine::Renderer {
 public:
  bool LocalBounds(engine::Bounds& bounds) const override {
    // Only the x size grows with `cells`; z stays one cell, so the deck count is read along x.
    bounds = engine::Bounds({0, 0, 0}, {kCell * static_cast<float>(cells), 1.0f, kCell});
    return true;
  }
  int cells = 1;
};

// The own field (6 x 6 cells of 2 x 2 around the origin), the drag plane, water all around,
// a camera looking straight down, a pool of tiny ships measured by the catalogue, the human
// side owning the ships of `kSide`, one foreign ship, and merging listening.
class MergeHandlesTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::Seed(11);
    // The content root does not exist on disk, so the assets come from the AddFile calls below and
    // from what SetUp adopts.
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    engine::AssetDatabase::AddFile("HandyPrefsSettings.json", R"({"type": "HandyPrefsSettings", "saveType": "Instant"})");
    engine::AssetDatabase::AddFile("Game/PlayerData.json", R"({"type": "PlayerData", "name": "PlayerData"})");
    engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "shipsClearence": 0,
        "playerData": "PlayerData", "shipMask": ["Ship"], "movePlaneMask": ["MovePlane"]})");
    // Preferences go to memory, so a fleet stored by one test is neither written to disk nor seen
    // by the next. TearDown uninstalls the store again.
    engine::PreferenceStore::Install(std::make_unique<engine::MemoryStore>());
    engine::Layers::SetName(kShipLayer, "Ship");
    engine::Layers::SetName(kPlaneLayer, "MovePlane");
    // The cell size has to be known before the catalogue measures the ships through their
    // GridScale.
    GridScale::Init({kCell, kCell});
    shipData = engine::AssetDatabase::Adopt(std::make_unique<ShipData>());

    // The field comes first because the human PlayerEntity below is built with it.
    MakeWorld();
    RegisterShip("Ship1", 1);
    RegisterShip("Ship2", 2);
    RegisterShip("Ship3", 3);
    // The copy counts fit the scenes: OneB has two, one for the side and one for the foreign ship.
    // Two has a second copy for the ship that a merge brings out. Both copies of Three are in use
    // from the start.
    pool = engine::SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
        Entry("OneA", "Ship1", 1), Entry("OneB", "Ship1", 2), Entry("Two", "Ship2", 2), Entry("Three", "Ship3", 2)});
    auto ids = std::make_unique<PoolIDCollection>();
    ids->ids = {"OneA", "OneB", "Two", "Three"};
    catalogue = engine::SceneObject::Create("Ships")->AddComponent<ShipsManager>();
    catalogue->shipsCollection = engine::AssetDatabase::Adopt(std::move(ids));
    // Init comes after the collection is set and the templates are registered, since it works from
    // those ids.
    catalogue->Init();

    std::vector<ShipController*> own;
    for (const auto& [id, at] : kSide) own.push_back(Take(id, at));
    // Taken from the pool like the others but left out of `own`: a ship with the same deck count
    // as OneA that differs only in its owner.
    foreign = Take("OneB", {8, 0, 12});
    std::vector<std::unique_ptr<PlayerEntity>> players;
    players.push_back(std::make_unique<PlayerEntity>(
        field, EPlayerType::Human, own,
        std::make_unique<RandomSmoothShipPlacer>(RandomShipPlacer::SpotValidator{}, true), nullptr));
    shared = std::make_unique<SharedData>(std::move(players), std::vector<BaseFieldController*>{field}, nullptr,
                                          nullptr, std::make_unique<DefaultRules>());
    // The stored fleet repeats the ids of kSide in the same order. The tests count on both records
    // starting equal, five ships each.
    Fleet().StoreShips({"OneA", "OneB", "Two", "Three", "Three"});

    merge = engine::SceneObject::Create("Merge")->AddComponent<MergeHandles>();
    merge->Init(shared.get());
    // Handles are started here so that each test begins with merging switched on;
    // OnlyListensBetweenStartAndEndHandles switches it off and on again.
    merge->StartHandles();
    Frames(1);
  }

  void TearDown() override {
    // The players hold plain pointers to the field and the ships, so the record goes before the
    // base class takes the engine down.
    shared.reset();
    EngineTest::TearDown();
    engine::PreferenceStore::Install(nullptr);
  }

  void MakeWorld() {
    engine::Screen::SetResolution(800, 600);
    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    camera = eye->AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->orthographic = true;
    camera->orthographicSize = 20.0f;
    // The view is centred on z = 6 because the points the tests touch run from z = -10 to z = 20.
    // A point outside the screen could not stand for a real touch.
    eye->GetTransform().SetPosition({0, 30, 6});
    eye->GetTransform().SetEulerAngles({90, 0, 0});

    engine::SceneObject* water = engine::SceneObject::Create("Water");
    water->AddComponent<engine::NavigationArea>()->AddRectangle({0, 0}, {100, 100});
    engine::SceneObject* plane = engine::SceneObject::Create("DragPlane");
    plane->SetLayer(kPlaneLayer);
    // Centred on the origin and 100 units wide, so the drag points used here, out to x = -20, lie
    // above it.
    plane->AddComponent<engine::BoxCollider>()->SetSize({100, 0.1f, 100});

    // Registered before field->Init, which is given this template by name to build its cells.
    engine::Templates::Register("Cell", [](engine::SceneObject& root) {
      root.AddComponent<engine::BoxCollider>();
      engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
      root.AddComponent<CellNode>()->visual = &visual->GetTransform();
    });
    engine::SceneObject* fieldObject = engine::SceneObject::Create("Field");
    // 6 cells of 2 units make 12, so the field covers -6 to 6 in x and z. The ships start at z =
    // 12 and beyond, clear of it.
    fieldObject->AddComponent<engine::BoxCollider>()->SetSize({12, 0.1f, 12});
    field = fieldObject->AddComponent<GridFieldController>();
    field->cellTemplate = "Cell";
    fieldData.size = {6, 6};
    fieldData.cellSize = {kCell, kCell};
    field->Init(fieldData);
  }

  // Registers a recipe that the pool runs later, once per copy. The lambda therefore captures the
  // cell count and the data pointer by value and nothing of this call's locals by reference.
  void RegisterShip(const std::string& name, int cells) {
    ShipData* data = shipData;
    engine::Templates::Register(name, [cells, data](engine::SceneObject& root) {
      root.SetLayer(kShipLayer);
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<engine::BoxCollider>()->SetSize({kCell * static_cast<float>(cells), 1.0f, kCell});
      root.AddComponent<engine::NavigationAgent>();
      auto* ship = root.AddComponent<ShipController>();
      // Fast enough for the three seconds the merge test waits: from the drop point (0, 12) to the
      // field's far corner (6, -6) is about 19 units, roughly one second's sailing.
      ship->speed = 20.0f;
      ship->rotationSpeed = 720.0f;
      ship->stopDistance = 1.0f;  // the cells stand a little below the water plane
      ship->stopAngle = 1.0f;
      ship->data = data;
      auto* hull = root.AddComponent<HullRenderer>();
      hull->cells = cells;
      // GridScale measures the hull renderer and not the collider, so both are given the same
      // length from `cells`.
      root.AddComponent<GridScale>()->target = hull;
    });
  }

  // Both counts in the settings are `copies`, so an entry starts out with as many ships as it may
  // have.
  static Core::Pool::PoolData Entry(std::string id, std::string templateName, int copies) {
    return Core::Pool::PoolData(std::move(id), Core::Pool::PoolRoot::Template(std::move(templateName)),
                                Core::Pool::PoolSettings{copies, copies, false});
  }

  ShipController* Take(const std::string& id, Vector3 at) {
    return pool->GetAs<ShipController>(id, Core::Pool::TransformData(at), nullptr, true);
  }

  // Depth is dropped to 0 because input carries points on the screen plane.
  Vector3 Screen(Vector3 world) const {
    Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y, 0};
  }
  Vector3 Screen(const ShipController* ship) const { return Screen(ship->GetTransform().Position()); }

  // One finger: down at `from`, moved to `to`, lifted there (world points).
  void Drag(Vector3 from, Vector3 to) {
    // The first point stays where the finger went down in all three calls; the second is where it
    // is now. No frame runs between them, so the whole gesture is handled within this call.
    InputData::ProcessInput(EInputState::Start, Screen(from), Screen(from), merge, EInputSource::Finger);
    InputData::ProcessInput(EInputState::Continue, Screen(from), Screen(to), merge, EInputSource::Finger);
    InputData::ProcessInput(EInputState::End, Screen(from), Screen(to), merge, EInputSource::Finger);
  }
  // The ship's position is copied into `from` before the drag starts, so the start point stays put
  // while the ship moves.
  void Drag(const ShipController* ship, Vector3 to) { Drag(ship->GetTransform().Position(), to); }

  static PlayerData& Fleet() { return *engine::AssetDatabase::Find<PlayerData>("PlayerData"); }
  // Asked anew on each call because a merge changes the list. Indexes shift with it, so tests take
  // their pointers with Own before they drag.
  std::vector<ShipController*> Side() const { return shared->HumanPlayer()->Ships(); }
  ShipController* Own(std::size_t i) const { return Side().at(i); }

  // The human side's ships, in order: two one-deck, a two-deck and two three-deck ships,
  // well apart outside the field.
  inline static const std::vector<std::pair<std::string, Vector3>> kSide{
      {"OneA", {-8, 0, 12}}, {"OneB", {0, 0, 12}}, {"Two", {-10, 0, 20}}, {"Three", {0, 0, 20}}, {"Three", {10, 0, 20}}};

  // The plain pointers are borrowed: the asset database keeps shipData, and the scene objects keep
  // the components. Only fieldData and shared belong to the fixture.
  ShipData* shipData = nullptr;
  engine::Camera* camera = nullptr;
  GridFieldController* field = nullptr;
  FieldData fieldData;
  Core::Pool::ObjectsPool* pool = nullptr;
  ShipsManager* catalogue = nullptr;
  ShipController* foreign = nullptr;
  std::unique_ptr<SharedData> shared;
  MergeHandles* merge = nullptr;
};

// Compares the place on the water and leaves out the height, which may differ between a ship on
// the drag plane and one at its spot.
void ExpectAt(const ShipController* ship, Vector3 expected) {
  Vector3 at = ship->GetTransform().Position();
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.z, expected.z, 1e-3f);
}

TEST_F(MergeHandlesTest, TwoEqualShipsMergeIntoOneWithADeckMore) {
  ShipController* a = Own(0);
  ShipController* b = Own(1);
  // Saved first, since b goes back to the pool during the merge and its position no longer tells
  // where it stood.
  const Vector3 dropAt = b->GetTransform().Position();
  std::vector<std::string> fleetSteps;
  Fleet().PlayerShips()->OnValueChanged.Add([&](const std::string&, const std::string& v) { fleetSteps.push_back(v); });
  // OneA is dropped on OneB. Their ids differ but both have one deck, so it is the deck count that
  // makes them equal.
  Drag(a, dropAt);

  EXPECT_EQ(merge->Current(), nullptr);
  // OneA and OneB leave the list and the new Two is appended: the first Two is the ship already
  // owned, the last one the result.
  EXPECT_EQ(Fleet().Ships(), (std::vector<std::string>{"Two", "Three", "Three", "Two"}));
  // Only the last value is checked, so the merge may reach it in several steps.
  EXPECT_EQ(fleetSteps.back(), "Two$Three$Three$Two");
  EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  // OneA's single copy is free again.
  EXPECT_EQ(pool->FreeCount("OneA"), 1u);
  EXPECT_EQ(pool->FreeCount("OneB"), 1u);  // the foreign ship is still out
  std::vector<ShipController*> side = Side();
  // Five ships less the two merged plus the new one. This has to hold before side.back() is used.
  ASSERT_EQ(side.size(), 4u);
  ShipController* merged = side.back();
  EXPECT_EQ(merged->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->ID(), "Two");
  ExpectAt(merged, dropAt);  // it sets off from where the other ship stood
  // A destination is already set although no frame has run; the sailing itself needs the seconds
  // below.
  ASSERT_TRUE(merged->To().has_value());

  Seconds(3);
  EXPECT_TRUE(merged->IsSpotReached());
  // Tests the ship's centre against the field's bounds. The placer picks the spot, so no exact
  // position can be expected.
  const engine::Bounds& area = field->Bounds();
  Vector3 spot = merged->GetTransform().Position();
  EXPECT_TRUE(spot.x > area.Min().x && spot.x < area.Max().x && spot.z > area.Min().z && spot.z < area.Max().z);
}

TEST_F(MergeHandlesTest, ADropOnWaterPutsTheShipBackWhereTheDragBegan) {
  ShipController* a = Own(0);
  const Vector3 start = a->GetTransform().Position();
  InputData::ProcessInput(EInputState::Start, Screen(start), Screen(start), merge, EInputSource::Finger);
  // A drag split into its steps, to look at the ship between Continue and End. The point (-20,
  // -10) is outside the field and far from the other ships.
  InputData::ProcessInput(EInputState::Continue, Screen(start), Screen(Vector3{-20, 0, -10}), merge, EInputSource::Finger);
  ExpectAt(a, {-20, 0, -10});  // follows the finger meanwhile
  EXPECT_EQ(merge->Current(), a);
  InputData::ProcessInput(EInputState::End, Screen(start), Screen(Vector3{-20, 0, -10}), merge, EInputSource::Finger);
  ExpectAt(a, start);
  EXPECT_EQ(merge->Current(), nullptr);
  EXPECT_EQ(Side().size(), 5u);
  EXPECT_EQ(Fleet().ShipsCount(), 5);
}

// The cases share one world, so each refused drop must leave side, fleet and positions just as
// they were for the next. The foreign ship has one deck like the dragged OneA, which leaves
// ownership as the only ground for refusal.
TEST_F(MergeHandlesTest, DropsThatCannotMergeReturnTheShip) {
  struct Case {
    const char* what;
    std::size_t dragged;
    int onto;  // index into the side; -1: the foreign ship
  };
  const std::vector<Case> cases{
      {"one deck onto two", 0, 2}, {"two onto three", 2, 3}, {"largest kind", 3, 4}, {"not the player's ship", 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShipController* dragged = Own(c.dragged);
    const Vector3 start = dragged->GetTransform().Position();
    const ShipController* target = c.onto < 0 ? foreign : Own(static_cast<std::size_t>(c.onto));
    Drag(dragged, target->GetTransform().Position());
    ExpectAt(dragged, start);
    EXPECT_EQ(Side().size(), 5u);
    EXPECT_EQ(Fleet().Ships(), (std::vector<std::string>{"OneA", "OneB", "Two", "Three", "Three"}));
    EXPECT_TRUE(target->GetSceneObject().ActiveSelf());
  }
  // Explains the "largest kind" case: two equal three-deck ships would need a four-deck one, and
  // the catalogue has none.
  EXPECT_FALSE(catalogue->HasShips(4));
}

TEST_F(MergeHandlesTest, NothingIsDraggedWhileDisabledOrWithoutAShipUnderTheTouch) {
  ShipController* a = Own(0);
  ShipController* b = Own(1);
  const Vector3 aAt = a->GetTransform().Position();
  const Vector3 bAt = b->GetTransform().Position();

  // The same gesture merges two ships in the first test, so the flag alone accounts for nothing
  // happening.
  merge->SetIsDisabled(true);
  Drag(a, bAt);
  ExpectAt(a, aAt);
  EXPECT_EQ(merge->Current(), nullptr);

  merge->SetIsDisabled(false);
  // (-4, 0) lies within the field's -6 to 6 while the ships stand at z = 12 or more. The drop
  // point does hold a ship, so it is the start of the touch that decides.
  Drag(Vector3{-4, 0, 0}, bAt);  // begins on the field's free water
  EXPECT_EQ(merge->Current(), nullptr);
  ExpectAt(a, aAt);
  ExpectAt(b, bAt);

  // A gesture whose End was lost: the next touch puts its ship back first.
  InputData::ProcessInput(EInputState::Start, Screen(aAt), Screen(aAt), merge, EInputSource::Finger);
  InputData::ProcessInput(EInputState::Continue, Screen(aAt), Screen(Vector3{-20, 0, 0}), merge, EInputSource::Finger);
  // Touches free water, so no new ship is picked up and Current() must be null once the old one is
  // back.
  InputData::ProcessInput(EInputState::Start, Screen(Vector3{-4, 0, 0}), Screen(Vector3{-4, 0, 0}), merge, EInputSource::Finger);
  EXPECT_EQ(merge->Current(), nullptr);
  ExpectAt(a, aAt);
  EXPECT_EQ(Fleet().ShipsCount(), 5);
  EXPECT_EQ(Side().size(), 5u);
}

TEST_F(MergeHandlesTest, OnlyListensBetweenStartAndEndHandles) {
  ShipController* a = Own(0);
  const Vector3 aAt = a->GetTransform().Position();
  const Vector3 bAt = Own(1)->GetTransform().Position();
  InputData::ProcessInput(EInputState::Start, Screen(aAt), Screen(aAt), merge, EInputSource::Finger);
  InputData::ProcessInput(EInputState::Continue, Screen(aAt), Screen(Vector3{-20, 0, 0}), merge, EInputSource::Finger);
  merge->EndHandles();  // the fight starts mid-drag: the ship goes back
  ExpectAt(a, aAt);
  EXPECT_EQ(merge->Current(), nullptr);

  // With handles ended, a drag that would otherwise merge leaves everything in place. The same
  // drag is repeated after StartHandles and then takes the count from 5 to 4.
  Drag(a, bAt);
  ExpectAt(a, aAt);
  EXPECT_EQ(Fleet().ShipsCount(), 5);

  merge->StartHandles();
  Drag(a, bAt);
  EXPECT_EQ(Fleet().ShipsCount(), 4);
  EXPECT_EQ(Side().size(), 4u);
}

}  // namespace
