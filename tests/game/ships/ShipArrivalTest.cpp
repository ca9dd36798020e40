// Ships arriving on their spots over the real frame loop: the agent's hand-over, the final
// glide and heading snap, the placement wait's time limit, and ships standing on exactly
// their footprint's cells once placed.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/field/GridScale.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/RandomSmoothShipPlacer.h"
#include "tests/game/ships/WeaponsFixture.h"

namespace weapons_test {
namespace {

using engine::Vector2Int;
using engine::Vector3;

struct Tuning {
  const char* name;
  float speed;          // world units per second
  float rotationSpeed;  // degrees per second
  float stopDistance;   // world units
  float stopAngle;      // degrees
};

// The shipped ship template's values (the one-deck boat), and a slow turner whose turning
// circle holds spots several units away.
constexpr Tuning kShipped{"shipped", 7.0f, 240.0f, 0.5f, 3.0f};
constexpr Tuning kSlowTurner{"slow turner", 4.0f, 60.0f, 0.1f, 1.0f};

struct Sail {
  float distance;  // world units from the ship, which starts at the origin facing +z
  float bearing;   // degrees from +z toward +x
  float heading;   // degrees, the spot's
};

std::vector<Sail> SailTable() {
  std::vector<Sail> sails;
  for (float distance : {0.3f, 1.0f}) {
    for (int direction = 0; direction < 12; ++direction) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        sails.push_back({distance, 30.0f * static_cast<float>(direction), 90.0f * static_cast<float>(quarter)});
      }
    }
  }
  for (float distance : {6.0f, 20.0f}) {
    for (float bearing : {0.0f, 100.0f, 180.0f}) {
      for (float heading : {0.0f, 270.0f}) sails.push_back({distance, bearing, heading});
    }
  }
  return sails;
}

Vector3 Toward(float distance, float bearing) {
  const float radians = bearing * engine::Mathf::DegToRad;
  return {distance * std::sin(radians), 0.0f, distance * std::cos(radians)};
}

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float HeadingError(const ShipController& ship, const Spot& spot) {
  return engine::Quaternion::Angle(ship.GetTransform().Rotation(), engine::Quaternion::Euler(spot.Rotation));
}

// Frames a sail may take: the way there stretched by half for curves, a full turn and a
// half at the turning speed, and a quarter second.
int FrameBound(const Tuning& tuning, float distance) {
  const float seconds = 1.5f * distance / tuning.speed + 540.0f / tuning.rotationSpeed + 0.25f;
  return static_cast<int>(std::ceil(seconds / kFrame));
}

std::string Describe(const Tuning& tuning, const Sail& sail) {
  std::ostringstream text;
  text << tuning.name << ": " << sail.distance << " units at bearing " << sail.bearing << ", heading " << sail.heading;
  return text.str();
}

class ShipArrivalTest : public WeaponsTest {
 protected:
  ShipController* MakeTunedShip(const Tuning& tuning, const ShipSetup& setup = {}) {
    ShipController* ship = MakeShip(setup);
    ship->speed = tuning.speed;
    ship->rotationSpeed = tuning.rotationSpeed;
    ship->stopDistance = tuning.stopDistance;
    ship->stopAngle = tuning.stopAngle;
    return ship;
  }

  static void ExpectOnSpot(const ShipController& ship, const Spot& spot, const std::string& what) {
    const Vector3 at = ship.GetTransform().Position();
    EXPECT_LE(FlatDistance(at, spot.Position), 1e-3f) << what;
    EXPECT_NEAR(at.y, 0.0f, 1e-4f) << what << ": ships rest on the water";
    EXPECT_LE(HeadingError(ship, spot), 0.5f) << what;
  }

  // Sails every case of the table from the origin, facing +z.
  void SailTheTable(const Tuning& tuning) {
    ShipController* ship = MakeTunedShip(tuning);
    Frames(1);
    for (const Sail& sail : SailTable()) {
      const std::string what = Describe(tuning, sail);
      ship->Warp(Vector3::Zero());
      ship->GetTransform().SetRotation(engine::Quaternion::Identity());
      const Spot spot(Toward(sail.distance, sail.bearing), {0.0f, sail.heading, 0.0f});
      ship->SetSpot(spot);
      const bool arrived = engine::FrameLoop::RunUntil([&] { return !ship->To().has_value(); }, FrameBound(tuning, sail.distance));
      EXPECT_TRUE(arrived) << what << ": still " << FlatDistance(ship->GetTransform().Position(), spot.Position)
                           << " units and " << HeadingError(*ship, spot) << " degrees off";
      EXPECT_TRUE(ship->IsSpotReached()) << what;
      Frames(5);
      ExpectOnSpot(*ship, spot, what);
    }
  }
};

TEST_F(ShipArrivalTest, ShippedShipsArriveExactlyFromEveryDirectionAndHeading) { SailTheTable(kShipped); }

TEST_F(ShipArrivalTest, SlowTurnersArriveExactlyOnSpotsInsideTheirTurningCircle) { SailTheTable(kSlowTurner); }

// A spot just behind and inside the stopping distance: the agent wants to turn toward the
// spot while the spot's heading lies the other way. Only one of them may turn the ship.
TEST_F(ShipArrivalTest, HeadingIsTurnedAtTheTurningSpeedOnlyOnceTheAgentHandedOver) {
  ShipController* ship = MakeTunedShip(kShipped);
  Frames(1);
  const Spot spot({0.126f, 0.0f, -0.05f}, {0.0f, 270.0f, 0.0f});
  ship->SetSpot(spot);
  float last = HeadingError(*ship, spot);
  for (int frame = 0; frame < 120 && ship->To(); ++frame) {
    Frames(1);
    const float error = HeadingError(*ship, spot);
    EXPECT_LE(error, last + 1e-3f) << "frame " << frame << ": the heading never turns away from the spot's";
    EXPECT_GE(error, last - kShipped.rotationSpeed * kFrame - kShipped.stopAngle - 1e-3f) << "frame " << frame;
    last = error;
  }
  ExpectOnSpot(*ship, spot, "behind, inside the stopping distance");
}

TEST_F(ShipArrivalTest, AShipWarpedAwayWhileSailingSetsOffAgain) {
  ShipController* ship = MakeTunedShip(kShipped);
  Frames(1);
  const Spot spot({4.0f, 0.0f, 6.0f}, {0.0f, 90.0f, 0.0f});
  ship->SetSpot(spot);
  Frames(20);
  ship->Warp({-5.0f, 0.0f, -2.0f});
  ASSERT_TRUE(ship->To().has_value());
  EXPECT_TRUE(engine::FrameLoop::RunUntil([&] { return !ship->To().has_value(); }, FrameBound(kShipped, 14.0f)));
  ExpectOnSpot(*ship, spot, "after the warp");
}

// Keeps a ship where it stood while it sails, as a finger holding it would.
class Holder : public engine::Component {
 public:
  engine::Ref<ShipController> ship;
  Vector3 at{};

 protected:
  void OnUpdate() override {
    if (ship && ship->To()) ship->Warp(at);
  }
};

TEST_F(ShipArrivalTest, PlacingEndsAfterTheLimitWithTheHeldShipPutOnItsSpotAndAWarningOnlyForIt) {
  GridScale::Init({2.0f, 2.0f});
  GridFieldController* field = MakeField({0, 0.5f, 0}, {6, 6}, 2.0f);
  const ShipSetup setup{.hull = {1.9f, 0.6f, 1.9f}};
  std::vector<ShipController*> ships;
  for (int i = 0; i < 4; ++i) {
    ships.push_back(MakeTunedShip(kShipped, setup));
    ships.back()->Warp({-6.0f + 4.0f * static_cast<float>(i), 0.0f, 10.0f});
  }
  Frames(1);
  auto* holder = engine::SceneObject::Create("Finger")->AddComponent<Holder>();
  holder->ship = ships[0];
  holder->at = ships[0]->GetTransform().Position();
  RandomSmoothShipPlacer placer(RandomShipPlacer::SpotValidator{}, false);
  std::vector<float> placedAt;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>& placed) {
    EXPECT_EQ(placed, ships);
    placedAt.push_back(engine::Time::GameTime());
  });
  const float sentAt = engine::Time::GameTime();
  placer.PlaceShips(field, ships);
  ASSERT_TRUE(ships[0]->To().has_value());
  const Spot held = *ships[0]->To();
  const float limit = ships[0]->SailingTimeLimit(held);
  Frames(10);
  // Neither a ship gone back to the pool nor one sunk on the way is waited for.
  ships[2]->GetSceneObject().SetActive(false);
  ships[3]->ReceiveDamage(10.0f);

  ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !placedAt.empty(); }, static_cast<int>(limit / kFrame) + 5));
  EXPECT_GE(placedAt[0] - sentAt, limit - 1e-3f);
  EXPECT_LT(placedAt[0] - sentAt, limit + 2 * kFrame);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, RandomSmoothShipPlacer::kLateShip), 1);
  ASSERT_EQ(log.Lines().back().context, ships[0]->Id());
  ExpectOnSpot(*ships[0], held, "the held ship");
  EXPECT_TRUE(ships[1]->IsSpotReached());
  Frames(30);
  EXPECT_EQ(placedAt.size(), 1u);
  ExpectOnSpot(*ships[0], held, "the held ship, let go");
}

// The placer's own spots, kept only when they have the wanted heading.
class HeadingPlacer : public RandomSmoothShipPlacer {
 public:
  explicit HeadingPlacer(SpotValidator validator) : RandomSmoothShipPlacer(std::move(validator), true) {}
  int quarter = 0;

  Spot GetSpot(const BaseFieldController& field, Vector2Int size) const override {
    for (;;) {
      Spot spot = RandomSmoothShipPlacer::GetSpot(field, size);
      if (std::lround(spot.Rotation.y / 90.0f) % 4 == quarter) return spot;
    }
  }
};

constexpr float kCell = 2.0f;
// World units a hull may reach into a cell beside its footprint: float noise only.
constexpr float kReach = 0.01f;

struct Coverage {
  int cells = 0;
  Vector2Int span{};  // columns by rows of the reached cells
  Vector3 centre{};   // of the reached cells
};

// The cells whose square the box reaches into by more than kReach on both axes.
Coverage CellsUnder(const GridFieldController& field, const engine::Bounds& box) {
  Coverage coverage;
  Vector2Int low{1 << 20, 1 << 20};
  Vector2Int high{-1, -1};
  for (const auto& cell : field.Cells()) {
    const Vector3 c = cell->Position();
    const float x = std::fmin(box.Max().x, c.x + kCell / 2) - std::fmax(box.Min().x, c.x - kCell / 2);
    const float z = std::fmin(box.Max().z, c.z + kCell / 2) - std::fmax(box.Min().z, c.z - kCell / 2);
    if (x <= kReach || z <= kReach) continue;
    ++coverage.cells;
    coverage.centre = coverage.centre + c;
    const Vector2Int at = cell->FieldPosition();
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  if (coverage.cells > 0) {
    coverage.centre = coverage.centre / static_cast<float>(coverage.cells);
    coverage.span = {high.x - low.x + 1, high.y - low.y + 1};
  }
  return coverage;
}

// A fleet of one ship per footprint (1, 2, 3 and 4 decks, hulls 0.05 units short of their
// cells' edges), placed on the grid as a level does, then sailed by the smooth placer to
// spots of one heading; every ship must stand on exactly its footprint's cells.
TEST_F(ShipArrivalTest, PlacedShipsStandOnExactlyTheirFootprintsCellsAtEveryHeading) {
  GridScale::Init({kCell, kCell});
  // The cells lie 0.25 above the water, as the shipped level's do.
  GridFieldController* field = MakeField({0, 0.75f, 0}, {6, 6}, kCell);
  const std::vector<Vector2Int> footprints{{3, 1}, {2, 2}, {2, 1}, {1, 1}};
  std::vector<ShipController*> fleet;
  for (Vector2Int footprint : footprints) {
    ShipSetup setup;
    setup.hull = {kCell * static_cast<float>(footprint.x) - 0.1f, 0.6f, kCell * static_cast<float>(footprint.y) - 0.1f};
    fleet.push_back(MakeTunedShip(kShipped, setup));
  }
  auto apart = [&fleet](ShipController* ship) {
    const engine::Bounds mine = ship->Collider()->WorldBounds();
    for (ShipController* other : fleet) {
      if (other != ship && other->GetSceneObject().ActiveSelf() && mine.Intersects(other->Collider()->WorldBounds())) return false;
    }
    return true;
  };
  RandomShipPlacer spawner(apart);
  spawner.PlaceShips(field, fleet);
  Frames(2);
  HeadingPlacer placer(apart);
  int placings = 0;
  placer.onShipsPlaced.Add([&](const std::vector<ShipController*>&) { ++placings; });
  for (int round = 0; round < 12; ++round) {
    placer.quarter = round % 4;
    placer.PlaceShips(field, fleet);
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return placings == round + 1; }, 60 * 10)) << "round " << round;
    EXPECT_EQ(log.Count(RandomSmoothShipPlacer::kLateShip), 0);
    for (std::size_t i = 0; i < fleet.size(); ++i) {
      const Vector2Int turned = placer.quarter % 2 ? Vector2Int{footprints[i].y, footprints[i].x} : footprints[i];
      const engine::Bounds box = fleet[i]->Collider()->WorldBounds();
      const Coverage under = CellsUnder(*field, box);
      const std::string what = "round " + std::to_string(round) + ", ship " + std::to_string(i);
      EXPECT_EQ(under.cells, footprints[i].x * footprints[i].y) << what;
      EXPECT_EQ(under.span, turned) << what;
      EXPECT_LE(FlatDistance(box.center, under.centre), 1e-3f) << what;
    }
  }
}

}  // namespace
}  // namespace weapons_test
