// A side with real ships whose launchers hand out real pooled projectiles; the placer is a
// stand-in that records its calls and ends the placement when the test says so.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/records/ShipData.h"
#include "game/field/GridFieldController.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/IHitResolver.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Name of the ship that fired and the point it fired at.
struct Shot {
  std::string ship;
  Vector3 target;
};

// Always free; every shot is a projectile taken from the pool and left where it is.
class TestLauncher : public BaseLauncherController {
 public:
  BaseAmmoController* Launch(Vector3 target) override {
    // The ship's name is read from the parent, so the launcher has to sit on a direct child of the
    // ship's object. Shot and projectile are added together, so equal indexes in both lists belong
    // to the same shot.
    shots->push_back({GetSceneObject().Parent()->Name(), target});
    BaseAmmoController* ammo = Core::Pool::ObjectsPool::Instance()->GetAs<BaseAmmoController>("Ball");
    balls->push_back(ammo);
    return ammo;
  }
  // Both lists belong to the fixture and must be set before the first shot.
  std::vector<Shot>* shots = nullptr;
  std::vector<BaseAmmoController*>* balls = nullptr;
};

// Placing only remembers the field and the ships, and nothing is reported until Finish is called.
// This leaves room for a test to act while the ships are under way.
class RecordingPlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) override {
    fields.push_back(field);
    last = ships;
  }
  // Can be called again without a new placement, which is how a stray report is simulated.
  void Finish() { onShipsPlaced.Invoke(last); }

  std::vector<BaseFieldController*> fields;
  std::vector<ShipController*> last;
};

// A level's answer to where projectiles land: a hit everywhere, counting the questions.
class HitEverywhere : public engine::Object, public IHitResolver {
 public:
  const engine::Object& OwnerObject() const override { return *this; }
  bool ValidateHit(Vector3) override {
    ++asked;
    return true;
  }
  // Shows which projectiles put their question to this level and which did not.
  int asked = 0;
};

class PlayerEntityTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": false})");
    // The template needs both components: the launcher asks the pool for the ammo controller, and
    // GiveBack uses the pool object. It is registered before the pool that refers to it is
    // created.
    engine::Templates::Register("Ball", [](SceneObject& root) {
      root.AddComponent<Core::Pool::PoolObject>();
      root.AddComponent<BaseAmmoController>();
    });
    SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
        Core::Pool::PoolData("Ball", Core::Pool::PoolRoot::Template("Ball"), Core::Pool::PoolSettings{8, 8, false})});
    fieldA = SceneObject::Create("FieldA")->AddComponent<GridFieldController>();
    fieldB = SceneObject::Create("FieldB")->AddComponent<GridFieldController>();
  }

  // The launcher gets its lists and the ship its record before the batch ends, so neither is seen
  // half set up.
  ShipController* MakeShip(const std::string& name, int ammoCount, float health = 2.0f) {
    auto data = std::make_unique<ShipData>();
    data->ammoCount = ammoCount;
    data->health = health;
    ShipData* asset = engine::AssetDatabase::Adopt(std::move(data));
    engine::LifecycleBatch batch;
    SceneObject* object = SceneObject::Create(name);
    auto* ship = object->AddComponent<ShipController>();
    ship->data = asset;
    auto* launcher = SceneObject::Create("Launcher", &object->GetTransform())->AddComponent<TestLauncher>();
    launcher->shots = &shots;
    launcher->balls = &balls;
    return ship;
  }

  // The side takes over the placer, and the fixture keeps a plain pointer to the latest one. With
  // two sides, the first must be placed before the second is made. The pointer is no longer valid
  // once its side is gone. The event counters are shared by all sides of a test.
  std::unique_ptr<PlayerEntity> MakeSide(const std::vector<ShipController*>& ships, EPlayerType type = EPlayerType::Human) {
    auto recording = std::make_unique<RecordingPlacer>();
    placer = recording.get();
    auto side = std::make_unique<PlayerEntity>(fieldA, type, ships, std::move(recording), nullptr);
    side->onReadyEnd.Add([this](PlayerEntity*) { ++readyEnds; });
    side->onLaunched.Add([this](PlayerEntity*) { ++launched; });
    return side;
  }

  // The side hooks its ships when a placement ends.
  void Place(PlayerEntity& side) {
    side.StartPlacing();
    placer->Finish();
  }

  static void GiveBack(BaseAmmoController* ball) {
    // Returning the projectile to the pool is what the side counts as the end of a shot.
    ball->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->DestroyCopy();
  }

  GridFieldController* fieldA = nullptr;
  GridFieldController* fieldB = nullptr;
  RecordingPlacer* placer = nullptr;
  std::vector<Shot> shots;
  std::vector<BaseAmmoController*> balls;
  int readyEnds = 0;
  int launched = 0;
};

// Writes each shot as ship and target x, such as "A:1", so that a whole volley can be compared at
// once. The tests use whole numbers for x, so the cast loses nothing.
std::vector<std::string> ShipsOf(const std::vector<Shot>& shots) {
  std::vector<std::string> out;
  for (const Shot& s : shots) out.push_back(s.ship + ":" + std::to_string(static_cast<int>(s.target.x)));
  return out;
}

// Targets are dealt out ship by ship up to each one's ammo: A gets 1 and 2, B gets 3, and C gets 4
// and 5 with one shot to spare.
TEST_F(PlayerEntityTest, VolleySharesTargetsInOrderAndEndsWithTheLastProjectileGone) {
  auto side = MakeSide({MakeShip("A", 2), MakeShip("B", 1), MakeShip("C", 3)});
  Place(*side);
  EXPECT_EQ(side->AmmoCount(), 6);
  side->Launch({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  EXPECT_EQ(side->Ammoes, 5);
  // Counts the ships that began to fire, not the shots: three ships for five targets.
  EXPECT_EQ(launched, 3);
  Frames(3);
  // Each ship fires its first shot before any fires its second, so the list runs A:1, B:3, C:4 and
  // then A:2, C:5.
  EXPECT_EQ(ShipsOf(shots), (std::vector<std::string>{"A:1", "B:3", "C:4", "A:2", "C:5"}));
  ASSERT_EQ(balls.size(), 5u);
  // With four of five projectiles gone the volley is still running; only the last one may end it,
  // and only once.
  for (int i = 0; i < 4; ++i) GiveBack(balls[i]);
  EXPECT_EQ(side->Ammoes, 1);
  EXPECT_EQ(readyEnds, 0);
  EXPECT_FALSE(side->IsReadyEnd());
  GiveBack(balls[4]);
  EXPECT_EQ(side->Ammoes, 0);
  EXPECT_EQ(readyEnds, 1);
  EXPECT_TRUE(side->IsReadyEnd());
}

// Two ships with one shot each can take two of the three targets. Counting the third would leave
// the side waiting for a projectile that is never fired.
TEST_F(PlayerEntityTest, TargetsNobodyCanTakeAreNotWaitedFor) {
  auto side = MakeSide({MakeShip("A", 1), MakeShip("B", 1)});
  Place(*side);
  side->Launch({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  EXPECT_EQ(side->Ammoes, 2);
  Frames(2);
  ASSERT_EQ(balls.size(), 2u);
  GiveBack(balls[0]);
  GiveBack(balls[1]);
  EXPECT_EQ(readyEnds, 1);
}

// With no projectile to wait for, the end is reported inside Launch itself, before any frame runs.
TEST_F(PlayerEntityTest, EmptyVolleyIsOverAtOnce) {
  auto side = MakeSide({MakeShip("A", 2)});
  side->Launch({});
  EXPECT_EQ(side->Ammoes, 0);
  EXPECT_EQ(launched, 0);
  EXPECT_EQ(readyEnds, 1);
  EXPECT_TRUE(side->IsReadyEnd());
}

TEST_F(PlayerEntityTest, SunkShipsAreSkippedByVolleyAndAmmoButCountInHealth) {
  ShipController* a = MakeShip("A", 2, 3.0f);
  ShipController* b = MakeShip("B", 1, 2.0f);
  auto side = MakeSide({a, b});
  EXPECT_FLOAT_EQ(side->StartHealth(), 5.0f);
  b->ReceiveDamage(5.0f);
  EXPECT_EQ(side->AmmoCount(), 2);
  EXPECT_FLOAT_EQ(side->StartHealth(), 5.0f);
  // Damage is not cut off at zero: B goes from 2 to -3, so the total is 3 - 3 = 0 although A is
  // still afloat. Whether a side lives must therefore be asked with IsHasAliveShips and not read
  // from the total.
  EXPECT_FLOAT_EQ(side->TotalHealth(), 3.0f + (2.0f - 5.0f));
  EXPECT_EQ(side->GetAvailibleShips(), (std::vector<ShipController*>{a}));
  EXPECT_TRUE(side->IsHasAliveShips());
  // A ship that is busy firing is not available either, even though it is afloat.
  a->SetIsLaunching(true);
  EXPECT_TRUE(side->GetAvailibleShips().empty());
  a->SetIsLaunching(false);

  side->Launch({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  Frames(2);
  EXPECT_EQ(ShipsOf(shots), (std::vector<std::string>{"A:1", "A:2"}));

  a->ReceiveDamage(3.0f);
  EXPECT_FALSE(side->IsHasAliveShips());
  // Sunk ships stay in the list, which is why the start health keeps counting them.
  EXPECT_EQ(side->Ships().size(), 2u);
  EXPECT_EQ(side->AmmoCount(), 0);
}

TEST_F(PlayerEntityTest, PlacingUsesTheCurrentFieldUnlessGivenOneAndHooksShipsOnce) {
  ShipController* a = MakeShip("A", 1, 3.0f);
  auto side = MakeSide({a});
  std::vector<std::string> journal;
  side->onShipsPlacing.Add([&](PlayerEntity*) { journal.push_back("placing"); });
  // The question mark would show up if the event came before the side had set its placed flag.
  side->onShipsPlaced.Add([&](PlayerEntity* p) { journal.push_back(p->IsShipPlaced() ? "placed" : "placed?"); });
  side->onShipDamaged.Add([&](PlayerEntity*, ShipController* s) { journal.push_back("damaged " + s->GetSceneObject().Name()); });
  side->onShipsDestroyed.Add([&](PlayerEntity*, ShipController* s) { journal.push_back("destroyed " + s->GetSceneObject().Name()); });

  side->StartPlacing();
  EXPECT_FALSE(side->IsShipPlaced());
  EXPECT_EQ(placer->fields, (std::vector<BaseFieldController*>{fieldA}));
  EXPECT_EQ(placer->last, (std::vector<ShipController*>{a}));
  placer->Finish();
  EXPECT_TRUE(side->IsShipPlaced());
  EXPECT_TRUE(a->Launchers()[0]->IsInited());

  // A field given here becomes the side's own field and is not just used for this one placement.
  side->StartPlacing(fieldB);
  EXPECT_EQ(side->Field(), fieldB);
  EXPECT_EQ(placer->fields.back(), fieldB);
  placer->Finish();
  placer->Finish();  // a placement the side did not ask for is not its own

  a->ReceiveDamage(1.0f);
  // A had 3, then 2, and now falls to -3: the last hit is reported as damage first and as
  // destruction second.
  a->ReceiveDamage(5.0f);
  // Each hit appears once although the ship was placed twice, so its events were not hooked a
  // second time. The extra Finish has left no "placed" entry either.
  EXPECT_EQ(journal, (std::vector<std::string>{"placing", "placed", "placing", "placed", "damaged A", "damaged A",
                                               "destroyed A"}));
}

TEST_F(PlayerEntityTest, TurnOperationsRaiseTheirEventsWithTheSide) {
  auto side = MakeSide({MakeShip("A", 1)});
  std::vector<std::string> journal;
  side->onTurnStarted.Add([&](PlayerEntity* o) { journal.push_back(o == side.get() ? "started" : "?"); });
  side->onTurnEnded.Add([&](PlayerEntity* o) { journal.push_back(o == side.get() ? "ended" : "?"); });
  side->StartTurn();
  EXPECT_TRUE(side->IsTurnContinues());
  // An empty volley makes the side ready to end its turn, and ending the turn must clear that
  // again.
  side->Launch({});
  EXPECT_TRUE(side->IsReadyEnd());
  side->EndTurn();
  EXPECT_FALSE(side->IsTurnContinues());
  EXPECT_FALSE(side->IsReadyEnd());
  EXPECT_EQ(journal, (std::vector<std::string>{"started", "ended"}));
}

TEST_F(PlayerEntityTest, ShipListOperations) {
  ShipController* a = MakeShip("A", 1);
  ShipController* b = MakeShip("B", 1);
  auto side = MakeSide({a});
  side->AddShips({b});
  EXPECT_EQ(side->Ships(), (std::vector<ShipController*>{a, b}));
  EXPECT_TRUE(side->IsShipOwned(b));
  side->RemoveShip(a);
  EXPECT_FALSE(side->IsShipOwned(a));
  EXPECT_EQ(side->Ships(), (std::vector<ShipController*>{b}));
  // The ship is destroyed without telling the side; after a frame it has to be gone from the list
  // all the same.
  SceneObject::Destroy(&b->GetSceneObject());
  Frames(1);
  EXPECT_TRUE(side->Ships().empty());
}

TEST_F(PlayerEntityTest, SideGoneBeforeItsProjectilesIsNotCalled) {
  ShipController* a = MakeShip("A", 2);
  auto side = MakeSide({a});
  Place(*side);
  side->Launch({{1, 0, 0}});
  side.reset();
  // No frame has run since Launch, so the first shot leaves within the call. The projectile is
  // still out when the side is destroyed.
  ASSERT_EQ(balls.size(), 1u);
  GiveBack(balls[0]);
  // Neither the returned projectile nor the ship may call the side any more, although both outlive
  // it.
  a->ReceiveDamage(5.0f);
  EXPECT_EQ(readyEnds, 0);
}

TEST_F(PlayerEntityTest, ProjectilesAskOnlyTheirSidesLevelAndMissOnceThatLevelIsGone) {
  auto level = std::make_unique<HitEverywhere>();
  auto armed = MakeSide({MakeShip("A", 1)});
  armed->SetHitResolver(level.get());
  Place(*armed);
  // MakeSide replaces the fixture's placer, so the armed side had to be placed before this line.
  auto unarmed = MakeSide({MakeShip("B", 1)}, EPlayerType::AI);
  Place(*unarmed);
  armed->Launch({{1, 0, 0}});
  unarmed->Launch({{2, 0, 0}});
  Frames(2);
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_TRUE(balls[0]->ResolveHit({1, 0, 0}));
  EXPECT_FALSE(balls[1]->ResolveHit({2, 0, 0}));
  // The second projectile belongs to a side without a resolver and misses without asking the other
  // side's level.
  EXPECT_EQ(level->asked, 1);
  level.reset();
  // The projectile outlives its level and has to notice that; the answer is then a miss.
  EXPECT_FALSE(balls[0]->ResolveHit({1, 0, 0}));
}

TEST_F(PlayerEntityTest, DamageAndSinkingWhileSailingAreReportedAndSunkShipsAreNotPlacedAgain) {
  ShipController* a = MakeShip("A", 1, 1.0f);
  ShipController* b = MakeShip("B", 1, 2.0f);
  auto side = MakeSide({a, b});
  std::vector<std::string> reports;
  side->onShipDamaged.Add([&](PlayerEntity*, ShipController* s) { reports.push_back("damaged " + s->GetSceneObject().Name()); });
  side->onShipsDestroyed.Add([&](PlayerEntity*, ShipController* s) { reports.push_back("sunk " + s->GetSceneObject().Name()); });
  side->StartPlacing();
  // The placement has not finished, yet the hit is already reported. Health of exactly zero counts
  // as sunk.
  a->ReceiveDamage(1.0f);
  EXPECT_EQ(reports, (std::vector<std::string>{"damaged A", "sunk A"}));
  placer->Finish();
  EXPECT_TRUE(side->IsShipPlaced());
  side->StartPlacing(fieldB);
  // Only the ship still afloat is handed to the placer in the second placement.
  EXPECT_EQ(placer->last, (std::vector<ShipController*>{b}));
  EXPECT_EQ(placer->fields.back(), fieldB);
}

}  // namespace
