// What the level's templates show of the battle: the captain's animation states as its
// AnimatorController drives them, and the effects that projectiles and ships spawn from the
// pool where they are.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/presentation/AnimatorController.h"
#include "game/records/EventsGame.h"
#include "game/records/ShipData.h"
#include "game/scenes/CaptainTemplate.h"
#include "game/scenes/SceneEffects.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/ShipController.h"
#include "tests/support/EngineTest.h"

namespace {

// Passed as the sending component when the last step of the captain's test raises the level-end
// event.
struct Sender : engine::Component {};
// Adds nothing of its own, so the hits and misses raised through it are those of
// BaseAmmoController.
struct TestAmmo : BaseAmmoController {};

class PresentationTemplatesTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root names no real folder, so the content a test sees is what it adds with AddFile.
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": true})");
    CaptainTemplate::Register();
    SceneEffects::RegisterTemplates();
    sender = engine::SceneObject::Create("Sender")->AddComponent<Sender>();
  }

  static std::string StateOf(const engine::Animator& animator) { return std::string(animator.CurrentStateName()); }
  // Runs frames until the state's name begins with the prefix; rfind with position 0 tests only
  // the start of the name. The default allows 10 frames, a sixth of a second, which suits changes
  // that should follow at once.
  bool ReachesState(const engine::Animator& animator, const std::string& prefix, int frames = 10) {
    return engine::FrameLoop::RunUntil([&] { return StateOf(animator).rfind(prefix, 0) == 0; }, frames);
  }

  // The active pooled copies of an effect.
  static std::vector<Core::Pool::PoolObject*> Shown(const char* id) {
    // Copies that have gone back to the pool are not listed, so an empty result means either never
    // spawned or already returned. The tests tell the two apart by first asserting a size of one.
    std::vector<Core::Pool::PoolObject*> out;
    for (Core::Pool::PoolObject* copy : engine::FindComponents<Core::Pool::PoolObject>()) {
      if (copy->ID() == id) out.push_back(copy);
    }
    return out;
  }

  Sender* sender = nullptr;
};

TEST_F(PresentationTemplatesTest, TheCaptainActsOutTurnsHitsBoredomAndTheLevelsEnd) {
  engine::SceneObject* captain = engine::Templates::Instantiate(CaptainTemplate::Name);
  auto* animator = captain->GetComponent<engine::Animator>();
  auto* controller = captain->GetComponent<AnimatorController>();
  engine::Transform* figure = captain->GetTransform().Find("Figure");
  ASSERT_TRUE(animator && controller && figure);
  Frames(1);
  EXPECT_EQ(StateOf(*animator), "Idle");

  controller->HandleTurnStarted(nullptr);  // not the captain's own side: it watches
  EXPECT_TRUE(ReachesState(*animator, "Watching"));
  // 60 * 6 frames are six seconds, so the bored delay must run out within that time.
  EXPECT_TRUE(ReachesState(*animator, "Bored", 60 * 6)) << "no touch for the bored delay";
  // Nothing is called in between: boredom has to end by itself within two seconds.
  EXPECT_TRUE(ReachesState(*animator, "Idle", 60 * 2));
  controller->HandleTurnEnded(nullptr);

  controller->HandleSelfShipHited(nullptr, nullptr);
  // Asserted, because the lean is measured 10 frames after this state was entered and would mean
  // nothing in another one.
  ASSERT_TRUE(ReachesState(*animator, "Sad"));
  Frames(10);
  EXPECT_GT(figure->LocalEulerAngles().x, 10.0f) << "a sad captain leans forward";
  EXPECT_TRUE(ReachesState(*animator, "Idle", 60 * 2));

  controller->HandleOtherShipHited(nullptr, nullptr);
  ASSERT_TRUE(ReachesState(*animator, "Joy"));
  // Read once Joy has begun, so the hop is judged against the figure's own height at that moment:
  // 12 frames later, 0.2 s, it must stand more than 0.05 higher.
  const float rest = figure->LocalPosition().y;
  Frames(12);
  EXPECT_GT(figure->LocalPosition().y, rest + 0.05f) << "a glad captain hops";

  // The captain's outcome is the reverse of the flag: true for the player leads it to Lose. Unlike
  // the steps above, this one goes through the event and not through a handler, so it also covers
  // the subscription.
  EventisOrrinExtension::OnEvent(sender, EventsGame::OnLevelEnd, true);  // the player won
  EXPECT_TRUE(ReachesState(*animator, "Lose"));
}

TEST_F(PresentationTemplatesTest, HitsMissesAndSinkingsSpawnTheirEffectsWhereTheyHappenForTheirDuration) {
  const Core::Pool::PoolSettings few{1, 4, true};
  engine::SceneObject::Create("Pool")->AddComponent<Core::Pool::ObjectsPool>(std::vector<Core::Pool::PoolData>{
      {SceneEffects::HitEffect, Core::Pool::PoolRoot::Template(SceneEffects::HitEffect), few},
      {SceneEffects::MissEffect, Core::Pool::PoolRoot::Template(SceneEffects::MissEffect), few},
      {SceneEffects::SinkEffect, Core::Pool::PoolRoot::Template(SceneEffects::SinkEffect), few}});
  // Built as templates are: the triggers meet their targets when the batch closes.
  std::unique_ptr<engine::LifecycleBatch> batch = std::make_unique<engine::LifecycleBatch>();
  engine::SceneObject* ball = engine::SceneObject::Create("Ball");
  // A place away from the origin, so an effect left at a default position would fail the check.
  ball->GetTransform().SetPosition({3, 0, 4});
  auto* ammo = ball->AddComponent<TestAmmo>();
  SceneEffects::AddImpacts(*ball, *ammo);

  auto data = std::make_unique<ShipData>();
  // Two points make the first hit of 1 leave 1, and the second reach 0 and sink the ship.
  data->health = 2;
  engine::SceneObject* hull = engine::SceneObject::Create("Ship");
  hull->GetTransform().SetPosition({-6, 0, 1});
  auto* ship = hull->AddComponent<ShipController>();
  ship->data = engine::AssetDatabase::Adopt(std::move(data));
  SceneEffects::AddSinking(*hull, *ship);
  // Ends the batch by destroying it. This has to come before the first hit, since until then the
  // triggers have not met their targets.
  batch.reset();
  Frames(1);

  ammo->InvokeHit();
  ASSERT_EQ(Shown(SceneEffects::HitEffect).size(), 1u);
  EXPECT_EQ(Shown(SceneEffects::HitEffect)[0]->GetTransform().Position(), (engine::Vector3{3, 0, 4}));
  EXPECT_TRUE(Shown(SceneEffects::MissEffect).empty());
  // Moving the ball between the two events shows that the effect takes the position at the time of
  // the event, not the one the ball had when the triggers were added.
  ball->GetTransform().SetPosition({0, 0, -2});
  ammo->InvokeMiss();
  ASSERT_EQ(Shown(SceneEffects::MissEffect).size(), 1u);
  EXPECT_EQ(Shown(SceneEffects::MissEffect)[0]->GetTransform().Position(), (engine::Vector3{0, 0, -2}));

  ship->ReceiveDamage(1);
  EXPECT_TRUE(Shown(SceneEffects::SinkEffect).empty()) << "a hit that leaves health is no sinking";
  ship->ReceiveDamage(1);
  // Exactly one: the sinking is shown by the hit that takes the last health, and once only.
  ASSERT_EQ(Shown(SceneEffects::SinkEffect).size(), 1u);
  EXPECT_EQ(Shown(SceneEffects::SinkEffect)[0]->GetTransform().Position(), (engine::Vector3{-6, 0, 1}));

  Seconds(6.5);  // past every effect's built-in duration (the sinking's is the longest, 6 s)
  EXPECT_TRUE(Shown(SceneEffects::HitEffect).empty());
  EXPECT_TRUE(Shown(SceneEffects::MissEffect).empty());
  EXPECT_TRUE(Shown(SceneEffects::SinkEffect).empty());
}

}  // namespace
