// Ship placement on a real grid field with real pooled ships; the clearance judgement is a
// test validator over the ships' collider boxes.

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/records/FieldData.h"
#include "game/records/ShipData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/field/GridScale.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/RandomSmoothShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// Side of a square cell in world units. The grid scale, the field data, the boat colliders and the
// clearance margin all use it, and the tests divide by it to turn world positions into columns and
// rows, so these have to stay on one value.
constexpr float kCell = 2.0f;

class ShipPlacerTest : public salvo_test::EngineTest {
 protected:
  // The order matters. RegisterBoat copies the shipData pointer into its templates, so the record
  // has to exist before the three calls, and the pool comes last because its entries name those
  // templates.
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the random spots repeat from run to run.
    engine::Random::Seed(11);
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    GridScale::Init({kCell, kCell});
    shipData = engine::AssetDatabase::Adopt(std::make_unique<ShipData>());
    engine::Templates::Register("PlacerCell", [](SceneObject& root) {
      root.AddComponent<engine::BoxCollider>();
      root.AddComponent<CellNode>();
    });
    RegisterBoat("Boat1", 1);
    RegisterBoat("Boat2", 2);
    RegisterBoat("Boat3", 3);
    pool = SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
        Entry("Boat1"), Entry("Boat2"), Entry("Boat3")});
  }

  // A boat `cells` cells long along x and one deep; it counts as arrived within 0.01 units
  // and 1 degree, and turns at once.
  void RegisterBoat(const std::string& name, int cells) {
    // The local copy lets the template capture the pointer's value instead of the fixture. A later
    // change of the member would not reach templates already registered.
    ShipData* data = shipData;
    engine::Templates::Register(name, [cells, data](SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      // The box is 0.1 short of whole cells on x and z: three cells give 5.9 by 1.9 instead of 6
      // by 2. A boat centred on its cells so keeps 0.05 free on each side, and rounding cannot
      // push it over the field's edge or into a neighbouring cell.
      root.AddComponent<engine::BoxCollider>()->SetSize({kCell * static_cast<float>(cells) - 0.1f, 1.0f, kCell - 0.1f});
      auto* ship = root.AddComponent<ShipController>();
      ship->data = data;
      ship->stopDistance = 0.01f;
      ship->stopAngle = 1.0f;
      ship->rotationSpeed = 1e6f;
    });
  }

  // One string serves as pool id and as template name, so the ids a test asks for are the names
  // given to RegisterBoat.
  static Core::Pool::PoolData Entry(const std::string& id) {
    return Core::Pool::PoolData(id, Core::Pool::PoolRoot::Template(id), Core::Pool::PoolSettings{3, 3, false});
  }

  // The field stands away from the origin, so positions worked out without the field's own offset
  // would fail the bounds checks. Init gets the record by reference and the fixture keeps it
  // alive; a second call would replace the record of the first field.
  GridFieldController* MakeField(Vector2Int size) {
    SceneObject* object = SceneObject::Create("Field");
    object->GetTransform().SetPosition({5, 0, -3});
    object->AddComponent<engine::BoxCollider>();
    auto* grid = object->AddComponent<GridFieldController>();
    grid->cellTemplate = "PlacerCell";
    fieldData = std::make_unique<FieldData>();
    fieldData->size = size;
    fieldData->cellSize = {kCell, kCell};
    grid->Init(*fieldData);
    return grid;
  }

  // Clearance of `cells` cells between the boxes of the scene's active ships.
  RandomShipPlacer::SpotValidator Clearance(float cells = 1.0f) {
    // The validator reads the ship's present collider box, so the ship must already stand at the
    // spot being judged. It captures the fixture for the counter and must not outlive it.
    return [this, cells](ShipController* ship) {
      ++validatorCalls;
      engine::Bounds mine = ship->Collider()->WorldBounds();
      // Only the judged ship's box grows, by the full margin on x and z. A one-cell boat centred
      // at x = 1 spans 0.05 to 1.95 and grows to -1.95 to 3.95: a boat in the next cell, starting
      // at 2.05, is refused, while one beyond a free cell, starting at 4.05, passes.
      mine.SetMinMax(mine.Min() - Vector3{kCell * cells, 0, kCell * cells}, mine.Max() + Vector3{kCell * cells, 0, kCell * cells});
      for (ShipController* other : engine::FindComponents<ShipController>()) {
        // The grown box contains the ship's own box, so without this skip every spot would be
        // refused.
        if (other == ship) continue;
        if (mine.Intersects(other->Collider()->WorldBounds())) return false;
      }
      return true;
    };
  }

  // Takes the ships out of the pool in the given order, for the PlaceShips overload that receives
  // ships instead of ids. A test can then move them before placing. A repeated id asks the pool
  // for another copy.
  std::vector<ShipController*> Take(const std::vector<std::string>& ids) {
    std::vector<ShipController*> ships;
    for (const auto& id : ids) ships.push_back(pool->GetAs<ShipController>(id));
    return ships;
  }

  // Compares the collider's world box and not just the centre, so a turned ship is measured by its
  // turned footprint. Height is not checked.
  void ExpectInside(const GridFieldController& grid, const std::vector<ShipController*>& ships) {
    const engine::Bounds& field = grid.Bounds();
    for (ShipController* ship : ships) {
      engine::Bounds box = ship->Collider()->WorldBounds();
      EXPECT_TRUE(ship->GetSceneObject().ActiveSelf());
      EXPECT_GE(box.Min().x, field.Min().x);
      EXPECT_LE(box.Max().x, field.Max().x);
      EXPECT_GE(box.Min().z, field.Min().z);
      EXPECT_LE(box.Max().z, field.Max().z);
    }
  }

  Core::Pool::ObjectsPool* pool = nullptr;
  // One record shared by all three boat templates. The asset database adopts it, so the fixture
  // holds a plain pointer and does not delete it.
  ShipData* shipData = nullptr;
  std::unique_ptr<FieldData> fieldData;
  // Raised by the Clearance validators and by the refusing validator below. It starts at zero in
  // each test because gtest builds a new fixture object every time.
  int validatorCalls = 0;
};

// Turns ships into their pool ids in list order, so an order can be compared as plain strings. Two
// copies of one boat give the same id; where copies must be told apart, compare the pointers.
std::vector<std::string> IdsOf(const std::vector<ShipController*>& ships) {
  std::vector<std::string> ids;
  for (ShipController* s : ships) ids.push_back(s->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->ID());
  return ids;
}

// Two orders are at stake: the return value keeps the order of the request, while the event lists
// the ships by falling deck count.
TEST_F(ShipPlacerTest, FleetGetsClearSpotsInsideTheFieldAndOneEventSortedLargestFirstAFrameLater) {
  GridFieldController* grid = MakeField({6, 6});
  RandomShipPlacer placer(Clearance());
  std::vector<std::vector<std::string>> events;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>& ships) { events.push_back(IdsOf(ships)); });
  std::vector<ShipController*> returned = placer.PlaceShips(grid, {"Boat1", "Boat3", "Boat2"});
  EXPECT_EQ(IdsOf(returned), (std::vector<std::string>{"Boat1", "Boat3", "Boat2"}));
  ExpectInside(*grid, returned);
  // Each ship is judged once more with the whole fleet in place, so a ship placed later cannot
  // have spoiled the clearance of an earlier one unnoticed.
  for (ShipController* ship : returned) EXPECT_TRUE(Clearance()(ship));
  // The event must not come from inside PlaceShips; a caller still has time to subscribe or to
  // drop the placer before the next frame.
  EXPECT_TRUE(events.empty());
  Frames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (std::vector<std::string>{"Boat3", "Boat2", "Boat1"}));
  // Further frames show that the event is raised once and not again on each frame.
  Frames(3);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(log.Count(RandomShipPlacer::kNoSpot), 0);
}

TEST_F(ShipPlacerTest, ShipsOfEqualDeckCountKeepTheirGivenOrderInThePlacedEvent) {
  GridFieldController* grid = MakeField({8, 8});
  RandomShipPlacer placer(Clearance());
  std::vector<ShipController*> placed;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>& ships) { placed = ships; });
  std::vector<ShipController*> given = placer.PlaceShips(grid, {"Boat1", "Boat2", "Boat1", "Boat3", "Boat2"});
  ASSERT_EQ(given.size(), 5u);
  Frames(1);
  // Three decks come first (index 3), then the two-deck boats (1 before 4), then the single-deck
  // ones (0 before 2). Pointers are compared because ids could not reveal a swap of two equal
  // boats.
  EXPECT_EQ(placed, (std::vector<ShipController*>{given[3], given[1], given[4], given[0], given[2]}));
}

TEST_F(ShipPlacerTest, SpotsAreQuarterTurnsOnTheGridWithTheFootprintTurnedForOddTurns) {
  GridFieldController* grid = MakeField({4, 4});
  RandomShipPlacer placer(RandomShipPlacer::SpotValidator{});
  const float minX = grid->Bounds().Min().x;
  const float minZ = grid->Bounds().Min().z;
  std::set<int> headings;
  // The draws are random, so many are needed for every heading to turn up and for the range checks
  // to mean something.
  for (int i = 0; i < 300; ++i) {
    Spot spot = placer.GetSpot(*grid, {2, 1});
    const int heading = static_cast<int>(std::lround(spot.Rotation.y));
    ASSERT_EQ(heading % 90, 0);
    headings.insert(heading);
    // Along x two cells: the centre is on a column edge and a row centre; turned, the reverse.
    const float columns = (spot.Position.x - minX) / kCell;
    const float rows = (spot.Position.z - minZ) / kCell;
    // Headings 0, 180 and 360 give an even number of quarter turns and keep the two cells along x;
    // 90 and 270 lay them along z.
    const bool alongX = (heading / 90) % 2 == 0;
    const float edge = alongX ? columns : rows;
    const float centre = alongX ? rows : columns;
    EXPECT_NEAR(edge, std::round(edge), 1e-4f);
    EXPECT_NEAR(centre - std::floor(centre), 0.5f, 1e-4f);
    // A two-cell ship reaches one cell to either side of its centre, so on four cells the centre
    // can lie only on the edges 1, 2 and 3.
    EXPECT_GE(edge, 1.0f);
    EXPECT_LE(edge, 3.0f);
  }
  // The heading is not wrapped, so a full turn of 360 shows up as a value of its own beside 0.
  EXPECT_EQ(headings, (std::set<int>{0, 90, 180, 270, 360}));
}

// The smallest field leaves a one-cell boat a single position whatever its heading, so the result
// can be compared with the cell itself on x and z.
TEST_F(ShipPlacerTest, OneByOneFieldPutsTheShipOnItsOnlyCell) {
  GridFieldController* grid = MakeField({1, 1});
  RandomShipPlacer placer(Clearance());
  std::vector<ShipController*> ships = placer.PlaceShips(grid, {"Boat1"});
  ASSERT_EQ(ships.size(), 1u);
  const Vector3 at = ships[0]->GetTransform().Position();
  const Vector3 cell = grid->Cells()[0]->Position();
  EXPECT_NEAR(at.x, cell.x, 1e-4f);
  EXPECT_NEAR(at.z, cell.z, 1e-4f);
}

TEST_F(ShipPlacerTest, ImpossibleFleetSpendsTheBudgetLogsOnlyInAttemptTenAndLeavesNoShipInactive) {
  GridFieldController* grid = MakeField({4, 4});
  // Refuses every spot, so the placer has to run through all its attempts.
  RandomShipPlacer placer([this](ShipController*) {
    ++validatorCalls;
    return false;
  });
  int events = 0;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>&) { ++events; });
  std::vector<ShipController*> ships = Take({"Boat2", "Boat1"});
  placer.PlaceShips(grid, ships);
  // Every attempt judges 299 draws of its first ship; only attempts 10 and 99 go on, and
  // their second ship gets one unjudged draw.
  EXPECT_EQ(validatorCalls, RandomShipPlacer::kAttempts * (RandomShipPlacer::kMaxTries - 1));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, RandomShipPlacer::kNoSpot), 2);
  // Refusal does not hold the fleet back: though no spot was ever accepted, the ships end up
  // active and within the field, and the event still follows a frame later.
  ExpectInside(*grid, ships);
  Frames(1);
  EXPECT_EQ(events, 1);
}

TEST_F(ShipPlacerTest, BudgetCoversTheWholeFleetOfAnAttempt) {
  GridFieldController* grid = MakeField({4, 4});
  // Each ship is accepted at its 60th judgement: the pair needs 120 draws, over the budget
  // of one attempt, so attempt 0 is abandoned after the second ship; afterwards all pass.
  int calls = 0;
  RandomShipPlacer placer([&](ShipController*) {
    ++calls;
    // Call 60 accepts the first ship and call 120 the second, which ends attempt 0. The next
    // attempt then needs one call per ship, 121 and 122. A budget counted per ship would have kept
    // the first result and stopped at 120.
    return calls > 119 || calls % 60 == 0;
  });
  placer.PlaceShips(grid, Take({"Boat1", "Boat1"}));
  EXPECT_EQ(calls, 122);
  EXPECT_EQ(log.Count(RandomShipPlacer::kNoSpot), 0);
}

TEST_F(ShipPlacerTest, SmoothPlacerSendsShipsFromTheirOldSpotsAndReportsWhenAllArrived) {
  GridFieldController* grid = MakeField({6, 6});
  std::vector<ShipController*> ships = Take({"Boat1", "Boat3"});
  // Recognisable starting points outside the field, so the test can tell whether the ships were
  // left where they stood.
  ships[0]->GetTransform().SetPosition({-20, 0, -20});
  ships[1]->GetTransform().SetPosition({-30, 0, -20});
  RandomSmoothShipPlacer placer(Clearance(), true);
  std::vector<std::vector<std::string>> events;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>& placed) { events.push_back(IdsOf(placed)); });
  placer.PlaceShips(grid, ships);

  // When PlaceShips returns, nothing is left in Stored and the ships stand at their old spots; the
  // new ones exist only as each ship's To().
  EXPECT_TRUE(placer.Stored().empty());
  EXPECT_NEAR(ships[0]->GetTransform().Position().x, -20.0f, 1e-4f);
  EXPECT_NEAR(ships[1]->GetTransform().Position().x, -30.0f, 1e-4f);
  for (ShipController* ship : ships) {
    EXPECT_TRUE(ship->GetSceneObject().ActiveSelf());
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(ship->To().has_value());
    EXPECT_TRUE(grid->IsInnerSpot(ship->To()->Position));
  }
  Frames(5);
  EXPECT_TRUE(events.empty());

  // The test puts the ship on its target by hand instead of waiting for a journey. With only one
  // of the two there, the event must still be held back.
  ships[1]->GetTransform().SetPosition(ships[1]->To()->Position);
  Frames(3);
  EXPECT_TRUE(events.empty());
  ships[0]->GetTransform().SetPosition(ships[0]->To()->Position);
  Frames(3);
  ASSERT_EQ(events.size(), 1u);
  // Here the event keeps the order in which the ships were given; the largest-first order of the
  // plain placer does not apply.
  EXPECT_EQ(events[0], (std::vector<std::string>{"Boat1", "Boat3"}));
  ExpectInside(*grid, ships);
}

TEST_F(ShipPlacerTest, SmoothPlacerLinesNewShipsUpOutsideTheFarEdgeFacingIn) {
  GridFieldController* grid = MakeField({6, 6});
  RandomSmoothShipPlacer placer(Clearance(), true);
  std::vector<ShipController*> ships = placer.PlaceShips(grid, {"Boat1", "Boat1", "Boat2"});
  ASSERT_EQ(ships.size(), 3u);
  const engine::Bounds& field = grid->Bounds();
  // Three ships spread over the full width: six cells of 2 units make 12, so they stand 6 apart,
  // the outer two level with the field's edges.
  const float xs[] = {field.Min().x, field.center.x, field.Max().x};
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = ships[i]->GetTransform().Position();
    EXPECT_NEAR(at.x, xs[i], 1e-3f);
    // The row stands 3.9 beyond the far edge: 1.9, the depth of a boat's box, plus one cell of 2.
    EXPECT_NEAR(at.z, field.Max().z + (kCell - 0.1f) + kCell, 1e-3f);
    // The angle between the rotations is measured because the same facing can be written with
    // different Euler angles. Half a turn about y looks towards -z, back at the field.
    EXPECT_LT(engine::Quaternion::Angle(ships[i]->GetTransform().Rotation(), engine::Quaternion::Euler({0, 180, 0})), 0.01f);
  }
}

TEST_F(ShipPlacerTest, PlacerGoneBeforeTheEndRaisesNothingAndBreaksNothing) {
  GridFieldController* grid = MakeField({4, 4});
  int events = 0;
  {
    // The inner block destroys the placer while its event is still due on the next frame. The
    // counter lives outside the block, so a late event would be counted.
    RandomShipPlacer placer(Clearance());
    placer.onShipsPlaced.Add([&](const std::vector<ShipController*>&) { ++events; });
    placer.PlaceShips(grid, Take({"Boat1"}));
  }
  Frames(2);
  EXPECT_EQ(events, 0);
}

}  // namespace
