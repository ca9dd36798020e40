/*
 * Launches pooled projectiles and checks their flight time, path, landing point and the order of
 * events at the landing. Fire takes a projectile from the pool, hooks its events and its return to
 * the pool to a shared journal, and launches it with level as the hit resolver. LandingListener
 * writes the bus events into the same journal, so one vector shows the order across all sources.
 * The inherited resolved list holds the points that were asked about, and hitAnswer sets the reply
 * that decides between hit and miss.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "tests/game/ships/WeaponsFixture.h"

namespace weapons_test {
namespace {

using engine::Vector3;

// Listens on the bus for the two landing events and records them with their parameter.
class LandingListener : public engine::Component {
 public:
  // Not owned. It has to be set before the first landing event, because Record writes straight
  // through it.
  std::vector<std::string>* journal = nullptr;
  std::vector<BaseAmmoController*> params;

 protected:
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoHit,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) { Record("ON_AMMO_HIT", p); }));
    EventisOrrinExtension::Subscribe(this, EventsGame::OnAmmoMiss,
                                     Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& p) { Record("ON_AMMO_MISS", p); }));
  }

 private:
  void Record(const char* name, Zarn::Eventis::EventisParams& p) {
    journal->push_back(name);
    auto* ammo = p.GetParamAs<BaseAmmoController*>();
    // A null entry marks an event whose sender is not the projectile passed as its parameter, so
    // comparing params with the fired projectile checks both at once.
    params.push_back(p.Sender() == ammo ? ammo : nullptr);
  }
};

class ProjectileTest : public WeaponsTest {
 protected:
  // A projectile of `id` handed out at `start`, its events journaled, launched at `target`.
  BaseAmmoController* Fire(const std::string& id, Vector3 start, Vector3 target) {
    BaseAmmoController* ammo = pool->GetAs<BaseAmmoController>(id, Core::Pool::TransformData(start));
    // ASSERT macros need a void function, so a failed hand-out goes back as null and the calling
    // test asserts on it.
    if (!ammo) return nullptr;
    // The handlers and the resolver are attached before Launch, so no event of the flight can be
    // missed.
    ammo->onHited.Add([this] { journal.push_back("onHited"); });
    ammo->onMissed.Add([this] { journal.push_back("onMissed"); });
    ammo->onEndReached.Add([this] { journal.push_back("onEndReached"); });
    ammo->GetSceneObject().GetComponent<Core::Pool::PoolObject>()->onDestroy.Add(
        [this](Core::Pool::PoolObject*) { journal.push_back("given back"); });
    ammo->SetHitResolver(level);
    ammo->Launch(target);
    return ammo;
  }

  LandingListener* Listen() {
    auto* listener = engine::SceneObject::Create("Listener")->AddComponent<LandingListener>();
    listener->journal = &journal;
    return listener;
  }

  // Frames until the projectile has been given back (or the limit), and the game time taken.
  float FlightTime(BaseAmmoController* ammo, int limit = 1000) {
    float start = engine::Time::GameTime();
    // Landing clears IsLaunched. If that never happens, the loop stops at the limit and the long
    // time returned fails the caller's comparison.
    for (int i = 0; i < limit && ammo->IsLaunched(); ++i) Frames(1);
    return engine::Time::GameTime() - start;
  }

  std::vector<std::string> journal;
};

struct FlightCase {
  float distance;
  float seconds;
};

TEST_F(ProjectileTest, CannonBallLandsAfterDistanceOverSpeedOrOneSecondWhenClose) {
  // At speed 10, 40 units take 4 s. Five units would take 0.5 s and zero units none, but both are
  // held to the minimum of 1 s.
  for (FlightCase c : {FlightCase{40.0f, 4.0f}, FlightCase{5.0f, 1.0f}, FlightCase{0.0f, 1.0f}}) {
    BaseAmmoController* ball = Fire("Ball", {0, 0, 0}, {c.distance, 0, 0});
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(FlightTime(ball), c.seconds, kFrame + 1e-3f) << c.distance;
    EXPECT_FALSE(ball->IsLaunched());
  }
}

TEST_F(ProjectileTest, CannonBallMissRaisesBusEventThenOwnEventsThenGoesBackOnce) {
  LandingListener* listener = Listen();
  Frames(1);
  Vector3 target{6, 0, 8};
  BaseAmmoController* ball = Fire("Ball", {0, 0, 0}, target);
  ASSERT_NE(ball, nullptr);
  float highest = 0.0f;
  while (ball->IsLaunched()) {
    Frames(1);
    highest = std::max(highest, ball->GetTransform().Position().y);
    // The frame that lands the ball also fills the journal, so emptiness is only required while
    // the ball is still flying.
    if (ball->IsLaunched()) EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"ON_AMMO_MISS", "onMissed", "onEndReached", "given back"}));
  EXPECT_EQ(listener->params, (std::vector<BaseAmmoController*>{ball}));
  EXPECT_EQ(resolved, (std::vector<Vector3>{target}));
  // The target is 10 units away (6, 8, 10 triangle) and the arc peaks at 3. Height is sampled once
  // per frame, hence the tolerance.
  EXPECT_NEAR(highest, 3.0f, 0.05f);
  EXPECT_FALSE(ball->GetSceneObject().ActiveSelf());
  // Half a second more must add no entry, which shows that the ball is not given back a second
  // time.
  Frames(30);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ProjectileTest, CannonBallHitResolvesAtTheTargetBeforeRaisingTheHit) {
  LandingListener* listener = Listen();
  Frames(1);
  hitAnswer = true;
  // This resolver writes to the journal itself, so the order shows that the hit is decided before
  // any event is raised.
  level->resolve = [this](Vector3) {
    journal.push_back("rules");
    return true;
  };
  BaseAmmoController* ball = Fire("Ball", {0, 0, 0}, {3, 0, 0});
  ASSERT_NE(ball, nullptr);
  Seconds(1.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"rules", "ON_AMMO_HIT", "onHited", "onEndReached", "given back"}));
  EXPECT_EQ(listener->params, (std::vector<BaseAmmoController*>{ball}));
}

TEST_F(ProjectileTest, HandedOutProjectileDoesNotMoveUntilLaunched) {
  for (const char* id : {"Ball", "Rocket", "Torpedo"}) {
    BaseAmmoController* ammo = pool->GetAs<BaseAmmoController>(id, Core::Pool::TransformData(Vector3{1, 2, 3}));
    ASSERT_NE(ammo, nullptr);
    Frames(10);
    ExpectNear(ammo->GetTransform().Position(), {1, 2, 3});
    EXPECT_FALSE(ammo->IsLaunched());
  }
}

TEST_F(ProjectileTest, RocketFliesStraightForItsStableDistanceThenArcsToTheTarget) {
  // Taken from the pool directly, not through Fire, to give it an explicit start rotation. Only
  // onEndReached is journaled here, which is why the final journal has a single entry.
  BaseAmmoController* rocket = pool->GetAs<BaseAmmoController>("Rocket", Core::Pool::TransformData(Vector3{0, 0, 0}, Vector3{0, 0, 0}));
  ASSERT_NE(rocket, nullptr);
  Vector3 landed{};
  rocket->onEndReached.Add([&] {
    journal.push_back("onEndReached");
    // The position is read inside the handler because the projectile goes back to the pool right
    // after this event.
    landed = rocket->GetTransform().Position();
  });
  Vector3 target{0, 0, 20};
  rocket->SetHitResolver(level);
  rocket->Launch(target);
  Frames(29);  // speed 8: 4 units take 0.5 s, straight along the start heading
  Vector3 straight = rocket->GetTransform().Position();
  EXPECT_NEAR(straight.x, 0.0f, 1e-4f);
  EXPECT_NEAR(straight.y, 0.0f, 1e-4f);
  // After 29 frames of 8/60 units the rocket is one step short of 4, at about 3.867. The thirtieth
  // frame completes the straight part.
  EXPECT_NEAR(straight.z, 4.0f - 8.0f * kFrame, 1e-3f);
  Frames(1);
  EXPECT_NEAR(rocket->GetTransform().Position().z, 4.0f, 1e-3f);
  // 16 units left at speed 8: 2 s of arc.
  float arc = FlightTime(rocket);
  EXPECT_NEAR(arc, 2.0f, kFrame + 1e-3f);
  EXPECT_EQ(journal, (std::vector<std::string>{"onEndReached"}));
  ExpectNear(landed, target, 1e-3f);
  EXPECT_EQ(resolved, (std::vector<Vector3>{target}));
}

TEST_F(ProjectileTest, TorpedoRunsAlongItsCurvesToTheTarget) {
  Vector3 start{0, 0, 0};
  Vector3 target{6, 0, 8};
  BaseAmmoController* torpedo = Fire("Torpedo", start, target);
  ASSERT_NE(torpedo, nullptr);
  Vector3 landed{};
  torpedo->onEndReached.Add([&] { landed = torpedo->GetTransform().Position(); });
  Seconds(1.0);  // half of the 2 s run: the eased progress is 0.5 x 0.5 of the way
  Vector3 midway = torpedo->GetTransform().Position();
  // The height is dropped from the distance, as the torpedo runs below its start level. A quarter
  // of the 10 units gives 2.5.
  EXPECT_NEAR(Vector3::Distance({midway.x, 0, midway.z}, start), 2.5f, 0.15f);
  EXPECT_LT(midway.y, 0.0f);
  EXPECT_NEAR(FlightTime(torpedo), 1.0f, kFrame + 1e-3f);
  // No listener exists in this test, so the bus event leaves no entry and the journal begins with
  // the projectile's own onMissed.
  EXPECT_EQ(journal, (std::vector<std::string>{"onMissed", "onEndReached", "given back"}));
  ExpectNear(landed, target, 1e-3f);
  EXPECT_EQ(resolved, (std::vector<Vector3>{target}));
}

TEST_F(ProjectileTest, RocketsAndTorpedoesResolveTheirLandingBeforeRaisingTheHit) {
  hitAnswer = true;
  for (const char* id : {"Rocket", "Torpedo"}) {
    // Both kinds share one fixture, so the records of the first landing must go before the second
    // is compared.
    journal.clear();
    resolved.clear();
    LandingListener* listener = Listen();
    BaseAmmoController* ammo = Fire(id, {0, 0, 0}, {0, 0, 6});
    ASSERT_NE(ammo, nullptr);
    Seconds(4.0);
    EXPECT_EQ(resolved, (std::vector<Vector3>{{0, 0, 6}})) << id;
    EXPECT_EQ(journal, (std::vector<std::string>{"ON_AMMO_HIT", "onHited", "onEndReached", "given back"})) << id;
    EXPECT_EQ(listener->params, (std::vector<BaseAmmoController*>{ammo})) << id;
    // Destroyed at once, so that the rocket's listener does not also record the torpedo's landing
    // and double the bus entry.
    engine::SceneObject::DestroyImmediate(&listener->GetSceneObject());
  }
}

}  // namespace
}  // namespace weapons_test
