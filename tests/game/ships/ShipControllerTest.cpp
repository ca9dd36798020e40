/*
 * Drives a single ship through the frame loop and checks how it sails, bobs, hides, takes damage,
 * sinks, fires and wears a skin. A test builds the ship with MakeShip, calls something like
 * SetSpot, UpdateVisual, ReceiveDamage or Launch, steps frames and reads the result from the
 * ship's state or its events. Sailing moves the ship's own transform, while bobbing, hiding and
 * sinking act on the separate visual, so several tests check that one changes while the other
 * stays put. The inherited water function gives the water height and is swapped during a test to
 * make bobbing visible.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/records/PlayerSkinData.h"
#include "game/ships/SkinMapper.h"
#include "tests/game/ships/WeaponsFixture.h"

namespace weapons_test {
namespace {

using engine::Vector3;

// Adds nothing to the shared fixture; it only gives these cases a suite name of their own.
class ShipControllerTest : public WeaponsTest {};

TEST_F(ShipControllerTest, SailsToSpotAndTurnsToItsHeadingBeforeCountingItReached) {
  ShipController* ship = MakeShip();
  Frames(1);
  // Sailing toward +x brings the ship in at a heading near 90, so a spot heading of 180 leaves a
  // turn to be made after the position is reached.
  Spot spot({10, 0, 0}, {0, 180, 0});
  ship->SetSpot(spot);
  EXPECT_FALSE(ship->IsSpotReached());
  float lastAngle = 360.0f;
  bool turnedOnSpot = false;
  // The limit of 600 frames, 10 s, keeps a ship that never arrives from hanging the test; the
  // expectations after the loop then fail.
  for (int i = 0; i < 600 && !ship->IsSpotReached(); ++i) {
    Frames(1);
    if (ship->IsPositionReached() && !ship->IsRotationReached()) {
      float angle = engine::Quaternion::Angle(ship->GetTransform().Rotation(), engine::Quaternion::Euler(spot.Rotation));
      // The final alignment turns at most rotationSpeed x frame time per frame.
      if (turnedOnSpot) EXPECT_LE(lastAngle - angle, 90.0f * kFrame + 1e-3f);
      // The first frame on the spot only stores its angle, as there is no earlier one to compare
      // with. From then on a step may be at most 90 / 60 = 1.5 degrees.
      lastAngle = angle;
      turnedOnSpot = true;
    }
  }
  EXPECT_TRUE(turnedOnSpot);
  EXPECT_TRUE(ship->IsSpotReached());
  EXPECT_LE(Vector3::Distance(ship->GetTransform().Position(), spot.Position), ship->stopDistance);
  // The spot may still be set in the frame that reaches it, and has to be cleared by the next one.
  Frames(1);
  EXPECT_FALSE(ship->To().has_value());
  Vector3 rest = ship->GetTransform().Position();
  Frames(30);
  ExpectNear(ship->GetTransform().Position(), rest);
}

TEST_F(ShipControllerTest, SunkShipIgnoresSpotsAndCountsAsArrivedOnlyWithoutOne) {
  ShipSetup setup;
  setup.health = 1.0f;
  ShipController* ship = MakeShip(setup);
  ship->ReceiveDamage(1.0f);
  // The spot comes after the ship has sunk and is not taken up, so the ship counts as arrived and
  // stays at the origin.
  ship->SetSpot(Spot({10, 0, 0}, {0, 0, 0}));
  Frames(60);
  EXPECT_TRUE(ship->IsSpotReached());
  ExpectNear(ship->GetTransform().Position(), {0, 0, 0});
}

TEST_F(ShipControllerTest, BobbingRisesAtMostMaxDisplacementPerFrameAndFollowsFlatWaterHeading) {
  ShipController* ship = MakeShip();
  engine::Transform& visual = ship->visual->GetTransform();
  visual.SetRotation(engine::Quaternion::Euler(0, 30, 0));
  Frames(1);
  ExpectNear(visual.Position(), {0, 0, 0});
  // Measured after the first frame, so the difference covers exactly the six frames that follow:
  // 10 degrees per second for 0.1 s is 1 degree.
  float before = engine::Quaternion::Angle(visual.Rotation(), ship->GetTransform().Rotation());
  Frames(6);
  float after = engine::Quaternion::Angle(visual.Rotation(), ship->GetTransform().Rotation());
  EXPECT_NEAR(before - after, 10.0f * kFrame * 6, 1e-2f);

  // The water jumps to 5, far above what five steps of 0.2 can reach, so each frame shows the full
  // capped rise, up to 1.0 in the last.
  water = [](Vector3) { return 5.0f; };
  for (int frame = 1; frame <= 5; ++frame) {
    Frames(1);
    EXPECT_NEAR(visual.Position().y, 0.2f * static_cast<float>(frame), 1e-4f) << "frame " << frame;
  }
  ExpectNear(ship->GetTransform().Position(), {0, 0, 0});
}

TEST_F(ShipControllerTest, HidingPausesBobbingUntilShownAtFullSizeAgain) {
  ShipController* ship = MakeShip();
  engine::Transform& visual = ship->visual->GetTransform();
  Frames(1);
  EXPECT_TRUE(ship->IsVisible());
  // With the water this high a bobbing visual would climb every frame, so an unchanged height
  // proves that bobbing is paused.
  water = [](Vector3) { return 5.0f; };
  ship->UpdateVisual(false);
  Frames(1);
  EXPECT_FALSE(ship->IsVisible());
  float held = visual.Position().y;
  Frames(40);
  EXPECT_EQ(visual.LocalScale(), Vector3::Zero());
  EXPECT_FLOAT_EQ(visual.Position().y, held);

  ship->UpdateVisual(true);
  // A quarter second into showing, the ship is still growing: it does not count as visible yet and
  // its height stays held. Bobbing resumes within the next 20 frames.
  Frames(15);
  EXPECT_FALSE(ship->IsVisible());
  EXPECT_FLOAT_EQ(visual.Position().y, held);
  Frames(20);
  EXPECT_TRUE(ship->IsVisible());
  EXPECT_GT(visual.Position().y, held);
}

TEST_F(ShipControllerTest, ShowTakesOverFromARunningHide) {
  ShipController* ship = MakeShip();
  Frames(1);
  ship->UpdateVisual(false);
  // The hide has been started but not waited out. Had it gone on beside the show, it could shrink
  // the ship to nothing again.
  Frames(10);
  ship->UpdateVisual(true);
  Frames(60);
  EXPECT_TRUE(ship->IsVisible());
}

TEST_F(ShipControllerTest, DamageRaisesReceivedThenDestroyedOnceAndIgnoresTheSign) {
  ShipSetup setup;
  setup.health = 2.0f;
  ShipController* ship = MakeShip(setup);
  std::vector<std::string> events;
  // The health is read inside the handler, so the text shows that it has already been lowered when
  // the event is raised.
  ship->onDamageReceived.Add([&](ShipController* s) { events.push_back("damaged " + std::to_string(static_cast<int>(s->Health()))); });
  ship->onDestroyed.Add([&](ShipController*) { events.push_back("destroyed"); });
  ship->ReceiveDamage(-1.0f);
  EXPECT_FLOAT_EQ(ship->Health(), 1.0f);
  ship->ReceiveDamage(1.0f);
  // The health is already 0 here, so this hit must raise neither event again.
  ship->ReceiveDamage(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"damaged 1", "damaged 0", "destroyed"}));
}

TEST_F(ShipControllerTest, OverkillDestroysOnceBelowZero) {
  ShipSetup setup;
  setup.health = 1.0f;
  ShipController* ship = MakeShip(setup);
  int destroyed = 0;
  ship->onDestroyed.Add([&](ShipController*) { ++destroyed; });
  // Health is not clamped: 1 - 3 gives -2. The second hit finds the ship already destroyed and
  // must not raise the event again.
  ship->ReceiveDamage(3.0f);
  ship->ReceiveDamage(3.0f);
  EXPECT_EQ(destroyed, 1);
  EXPECT_LT(ship->Health(), 0.0f);
}

TEST_F(ShipControllerTest, ASunkShipStopsSailingGoesDownAndThenLeavesTheBattle) {
  ShipSetup setup;
  setup.health = 1.0f;
  ShipController* ship = MakeShip(setup);
  ship->SetSpot(Spot({10, 0, 0}, {0, 0, 0}));
  Frames(10);
  // Taken just before the fatal hit, in the middle of the voyage, so any further sailing would
  // show as a distance from this point.
  const Vector3 sunkAt = ship->GetTransform().Position();
  ship->ReceiveDamage(1.0f);
  EXPECT_TRUE(ship->IsSinking());
  Seconds(ShipController::kSinkSeconds / 2);
  EXPECT_TRUE(ship->GetSceneObject().ActiveSelf());
  ExpectNear(ship->GetTransform().Position(), sunkAt, 1e-3f);
  // Only the visual goes down; the ship's own transform stays where it was hit.
  EXPECT_LT(ship->visual->GetTransform().LocalPosition().y, 0.0f);
  // The extra 0.1 s covers frame rounding at the end of the sinking time.
  Seconds(ShipController::kSinkSeconds / 2 + 0.1);
  EXPECT_FALSE(ship->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(ship->IsSinking());
}

struct Shot {
  float time;

};

// Two launchers, AmmoCount 3, LaunchDelay 0.3, five targets: three shots, the first two on
// consecutive frames, the third once a launcher has rested 0.3 s after sending its shot off.
TEST_F(ShipControllerTest, LaunchFiresOnePerTargetThroughFreeLaunchersRespectingTheDelay) {
  ShipSetup setup;
  setup.launchers = {Mount::Base, Mount::Base};
  ShipController* ship = MakeShip(setup);
  ship->Init();
  Frames(1);
  std::vector<Shot> shots;

  ship->onLaunched.Add([&](ShipController* s, BaseAmmoController* ammo) {
    EXPECT_EQ(s, ship);
    // A failed ASSERT leaves only this handler, not the test; the missing entry then shows up in
    // the size checks below.
    ASSERT_NE(ammo, nullptr);
    shots.push_back({engine::Time::GameTime()});
  });
  std::vector<BaseLauncherController*> launchers = ship->Launchers();
  ASSERT_EQ(ship->CannonsCount(), 2);
  // Each target has its own z, so the resolved points tell which targets were used and in what
  // order.
  std::vector<Vector3> targets{{0, 0, 10}, {0, 0, 11}, {0, 0, 12}, {0, 0, 13}, {0, 0, 14}};
  ship->Launch(targets);
  // The first shot goes out inside the Launch call itself, before any frame has passed.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(launchers[0]->IsPreparingLaunch());
  EXPECT_EQ(ship->GetFreeCannon(), launchers[1]);
  Frames(1);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[1].time - shots[0].time, kFrame, 1e-4f);
  Frames(2);
  float firstSentOff = launchers[0]->LastLaunchTime();
  EXPECT_GT(firstSentOff, shots[0].time);
  // Both launchers have fired and are still resting, so none is free for the third shot.
  EXPECT_EQ(ship->GetFreeCannon(), nullptr);
  // Two seconds give the third shot time to leave and all the shots time to land, which the
  // resolved list depends on.
  Frames(120);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_GE(shots[2].time - firstSentOff, 0.3f - 1e-4f);
  // The wait can overrun by up to one frame, because a rested launcher is only noticed on a frame
  // step.
  EXPECT_LT(shots[2].time - firstSentOff, 0.3f + kFrame + 1e-4f);
  EXPECT_EQ(resolved, (std::vector<Vector3>{targets[0], targets[1], targets[2]}));
}

TEST_F(ShipControllerTest, InitHandsEveryLauncherTheShipAndItsShiftOnce) {
  ShipSetup setup;
  setup.launchers = {Mount::Base, Mount::Cannon};
  setup.launchShift = 0.25f;
  ShipController* ship = MakeShip(setup);
  ship->Init();
  for (BaseLauncherController* launcher : ship->Launchers()) {
    EXPECT_EQ(launcher->Owner(), ship);
    EXPECT_FLOAT_EQ(launcher->Shift(), 0.25f);
    // A second Init is ignored; if it were not, the null would replace the ship as owner.
    launcher->Init(nullptr, 9.0f);
    EXPECT_EQ(launcher->Owner(), ship);
  }
}

TEST_F(ShipControllerTest, InitVisualLogsAndMapsSkinSlotsKeepingMinusOne) {
  ShipController* ship = nullptr;
  SkinMapper* mapper = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  {
    engine::LifecycleBatch batch;
    ship = MakeShip();
    // The hull hangs below the visual, which is where InitVisual on the ship finds the mapper.
    engine::SceneObject* hull = engine::SceneObject::Create("Hull", &ship->visual->GetTransform());
    renderer = hull->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterials({"HullGrey", "Deck", "Sail"});
    mapper = hull->AddComponent<SkinMapper>();
    // Each entry names the skin material for its slot. Slot 0 takes index 1, "Red"; -1 keeps
    // "Deck"; 7 lies beyond the skin's two materials, so "Sail" stays too.
    mapper->mapping = {1, -1, 7};
  }
  PlayerSkinData skin;
  skin.materials = {"Blue", "Red"};
  ship->InitVisual(&skin);
  // The text is matched literally, so changing the logged message means changing it here as well.
  EXPECT_EQ(log.Count(engine::LogLevel::Information, "gere"), 1);
  EXPECT_EQ(renderer->Materials(), (std::vector<std::string>{"Red", "Deck", "Sail"}));
  EXPECT_EQ(renderer->material, "Red");
  EXPECT_EQ(mapper->CurrentSkin(), &skin);
  // Reset leaves one -1 for each of the renderer's three slots, so a later skin would replace none
  // of them.
  mapper->Reset();
  EXPECT_EQ(mapper->mapping, (std::vector<int>{-1, -1, -1}));
}

}  // namespace
}  // namespace weapons_test
