/*
 * Set-up builds a level component, a navigable area, three ammo templates and a pool that makes
 * copies of them, in that order, because the pool entries refer to templates by name. A test then
 * calls MakeShip and MakeField to fill the scene. The level's questions are passed back to the
 * fixture's own members, so a test steers a running scene by changing the water function, the
 * field list or the hit answer, and reads back the positions that were asked about. Data assets
 * are handed to the asset database, while field data stays with the fixture.
 */
#pragma once
// A small sea for the ship, launcher and projectile tests: a navigable area, a pool with
// cannon ball, rocket and torpedo templates, ships built with a chosen set of launchers,
// and the level questions (water height, fields, hit resolution) answered by the test.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/nav/NavigationArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/records/AmmoData.h"
#include "game/records/FieldData.h"
#include "game/records/ShipData.h"
#include "game/field/CellNode.h"
#include "game/field/GridFieldController.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/CannonBallController.h"
#include "game/ships/CannonController.h"
#include "game/ships/RocketController.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsLevel.h"
#include "game/ships/TorpedoController.h"
#include "game/ships/TorpedoLauncherController.h"
#include "tests/support/EngineTest.h"

namespace weapons_test {

// The test's level: water, fields and hit answers come from the functions the test sets.
class TestLevel : public engine::Component, public ShipsLevel, public IHitResolver {
 public:
  const engine::Object& OwnerObject() const override { return *this; }
  // With no function set, the water lies flat at height 0.
  float GetWaterDisplacement(engine::Vector3 p) const override { return water ? water(p) : 0.0f; }
  std::vector<BaseFieldController*> GetFields() const override { return fields ? fields() : std::vector<BaseFieldController*>{}; }
  // An unset function counts as a miss. The check before the call matters, since calling an empty
  // std::function throws.
  bool ValidateHit(engine::Vector3 p) override { return resolve && resolve(p); }

  std::function<float(engine::Vector3)> water;
  std::function<std::vector<BaseFieldController*>()> fields;
  std::function<bool(engine::Vector3)> resolve;
};

// One step of the simulated 60 fps clock in seconds, about 0.0167.
inline constexpr float kFrame = 1.0f / 60.0f;

// 0 at both ends, 1 in the middle: an arc that lands on the target height.
inline engine::AnimationCurve Arc() {
  return engine::AnimationCurve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 1), engine::Keyframe(1, 0)});
}

// Selects the component AddLauncher puts on a launcher object.
enum class Mount { Base, Cannon, Torpedo };

struct ShipSetup {
  std::vector<Mount> launchers{Mount::Base};
  float health = 2.0f;
  int ammoCount = 3;
  float launchDelay = 0.3f;
  float launchShift = 0.0f;
  // Shared by all launchers of the ship. It has to match a pool id, which here means Ball, Rocket
  // or Torpedo.
  std::string ammo = "Ball";
  engine::Vector3 hull{1, 1, 2};  // the collider box, world units
};

class WeaponsTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(11);
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    // The lambda looks at the fixture's member on each call, so a test can set or replace the
    // water function long after set-up.
    level->water = [this](engine::Vector3 p) { return water ? water(p) : 0.0f; };
    level->fields = [this] { return fields; };
    // The position is recorded before the answer is given, so misses are listed as well as hits,
    // in the order they were asked.
    level->resolve = [this](engine::Vector3 p) {
      resolved.push_back(p);
      return hitAnswer;
    };
    engine::SceneObject::Create("Sea")->AddComponent<engine::NavigationArea>()->AddRectangle({0, 0}, {400, 400});
    // Must be set before the pool is built, because the Ball template copies this pointer whenever
    // it builds a ball.
    ballData = Speed(10.0f);
    RegisterAmmo();
    pool = engine::SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(
        std::vector<Core::Pool::PoolData>{Entry("Ball"), Entry("Rocket"), Entry("Torpedo")});
  }

  void TearDown() override { EngineTest::TearDown(); }

  // The asset database takes ownership, so the returned pointer is borrowed and must not be
  // deleted.
  static AmmoData* Speed(float speed) {
    auto data = std::make_unique<AmmoData>();
    data->speed = speed;
    return engine::AssetDatabase::Adopt(std::move(data));
  }

  void RegisterAmmo() {
    engine::Templates::Register("Ball", [this](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      auto* ball = root.AddComponent<CannonBallController>();
      ball->data = ballData;
      ball->yCurve = Arc();
      ball->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
      ball->maxY = 3.0f;
    });
    engine::Templates::Register("Rocket", [this](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      auto* rocket = root.AddComponent<RocketController>();
      // Runs once per rocket built, so each has its own data asset, unlike the balls, which share
      // ballData. Torpedoes work the same way as rockets.
      rocket->data = Speed(8.0f);
      rocket->yCurve = Arc();
      rocket->maxY = 2.0f;
    });
    engine::Templates::Register("Torpedo", [this](engine::SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      auto* torpedo = root.AddComponent<TorpedoController>();
      torpedo->data = Speed(5.0f);
      torpedo->moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
      torpedo->yCurve = Arc();
      torpedo->maxY = -0.5f;
    });
  }

  // One string serves as both pool id and template name, so the two must stay equal.
  static Core::Pool::PoolData Entry(const std::string& id) {
    return Core::Pool::PoolData(id, Core::Pool::PoolRoot::Template(id), Core::Pool::PoolSettings{3, 10, true});
  }

  // A ship at `position` facing +z: a visual child and one child per launcher, each with a
  // bullet spot one unit above it.
  ShipController* MakeShip(const ShipSetup& setup = {}, engine::Vector3 position = {}) {
    // A new asset per ship, so changing the data of one ship leaves the others alone.
    auto data = std::make_unique<ShipData>();
    data->health = setup.health;
    data->ammoCount = setup.ammoCount;
    data->launchDelay = setup.launchDelay;
    data->launchShift = setup.launchShift;
    ShipData* shipData = engine::AssetDatabase::Adopt(std::move(data));
    ShipController* ship = nullptr;
    {
      // The inner scope closes the batch only after the launchers are attached and the ship's
      // fields and level are set, so lifecycle calls held by it do not meet a half-built ship.
      engine::LifecycleBatch batch;
      engine::SceneObject* root = engine::SceneObject::Create("Ship");
      root->GetTransform().SetPosition(position);
      root->AddComponent<engine::NavigationAgent>();
      root->AddComponent<engine::BoxCollider>()->SetSize(setup.hull);
      engine::SceneObject* visual = engine::SceneObject::Create("Visual", &root->GetTransform());
      for (std::size_t i = 0; i < setup.launchers.size(); ++i) AddLauncher(*root, setup.launchers[i], setup.ammo, i);
      ship = root->AddComponent<ShipController>();
      ship->speed = 5.0f;
      ship->rotationSpeed = 90.0f;
      ship->stopDistance = 0.1f;
      ship->stopAngle = 1.0f;
      ship->data = shipData;
      ship->SetLevel(level);  // as the ship's side installs its level
      ship->displacementScale = 1.0f;
      ship->maxDisplacement = 0.2f;
      ship->visual = visual;
      ship->visualUpdateDuration = 0.5f;
    }
    // As a side does: the projectiles a ship fires ask this level where they land.
    ship->onLaunched.Add([this](ShipController*, BaseAmmoController* ammo) { ammo->SetHitResolver(level); });
    return ship;
  }

  // Relies on the batch opened by MakeShip, since the spot and ammo id are set after the component
  // is added. The index only makes the object's name distinct.
  static void AddLauncher(engine::SceneObject& root, Mount mount, const std::string& ammo, std::size_t index) {
    engine::SceneObject* object = engine::SceneObject::Create("Launcher" + std::to_string(index), &root.GetTransform());
    engine::SceneObject* spot = engine::SceneObject::Create("BulletSpot", &object->GetTransform());
    // Launchers get no offset of their own, so on a ship with several the bullet spots coincide.
    spot->GetTransform().SetLocalPosition({0, 1, 0});
    BaseLauncherController* launcher = nullptr;
    if (mount == Mount::Cannon) {
      auto* cannon = object->AddComponent<CannonController>();
      cannon->rotationDuration = 0.5f;
      launcher = cannon;
    } else if (mount == Mount::Torpedo) {
      auto* tube = object->AddComponent<TorpedoLauncherController>();
      tube->cap = engine::SceneObject::Create("Cap", &object->GetTransform());
      tube->openRotation = {90, 0, 0};
      tube->openDuration = 0.25f;
      tube->closeDelay = 0.5f;
      launcher = tube;
    } else {
      // Takes Base and also any new Mount value that has no branch of its own.
      launcher = object->AddComponent<BaseLauncherController>();
    }
    launcher->bulletSpot = spot;
    launcher->ammoID = ammo;
  }

  // A field of `size` cells of `cell` x `cell` world units centred on `position`, every cell
  // covered.
  GridFieldController* MakeField(engine::Vector3 position, engine::Vector2Int size = {4, 4}, float cell = 1.0f) {
    // The first field in a test registers the cell template and later ones reuse it.
    if (!engine::Templates::IsRegistered("Cell")) {
      engine::Templates::Register("Cell", [](engine::SceneObject& root) {
        root.AddComponent<engine::BoxCollider>();
        engine::SceneObject* visual = engine::SceneObject::Create("visual", &root.GetTransform());
        root.AddComponent<CellNode>()->visual = &visual->GetTransform();
      });
    }
    engine::SceneObject* object = engine::SceneObject::Create("Field");
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    auto* field = object->AddComponent<GridFieldController>();
    field->cellTemplate = "Cell";
    // Each FieldData has its own heap block, so the reference below and those given to earlier
    // fields stay valid when the vector grows.
    fieldData.push_back(std::make_unique<FieldData>());
    FieldData& data = *fieldData.back();
    data.size = size;
    data.cellSize = {cell, cell};
    // Size and cell size must be filled in first. The defaults give 4 x 4 cells of 1 unit, a field
    // 4 units wide; a cell of 2 makes it 8.
    field->Init(data);
    // From here on the level reports this field to whoever asks for the list.
    fields.push_back(field);
    return field;
  }

  TestLevel* level = nullptr;
  std::function<float(engine::Vector3)> water;
  std::vector<BaseFieldController*> fields;
  std::vector<engine::Vector3> resolved;
  // One answer for all positions until the test changes it; shots miss by default.
  bool hitAnswer = false;
  // Changing its speed affects all balls, including copies already in the pool.
  AmmoData* ballData = nullptr;
  Core::Pool::ObjectsPool* pool = nullptr;
  std::vector<std::unique_ptr<FieldData>> fieldData;
};

// The tolerance applies to each axis, not to the distance: an error of 0.0009 on all three passes
// at the default, though the points are about 0.0016 apart. The checks are non-fatal, so one call
// can report several axes.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace weapons_test
