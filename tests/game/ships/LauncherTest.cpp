/*
 * Steps ship launchers through the frame loop and checks where a projectile starts, when it is
 * sent off and what has to move first. Armed builds the ship, initialises it and returns its first
 * launcher with a counter on onLaunch. A test then calls Launch, which hands back the projectile
 * at once, and steps frames until the later send-off shows in the counter, the projectile and the
 * launcher's time stamp. The hidden-ship cases instead check the start position, which depends on
 * which cells of the ship's own field are still covered.
 */
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "tests/game/ships/WeaponsFixture.h"

namespace weapons_test {
namespace {

using engine::Vector3;

class LauncherTest : public WeaponsTest {
 protected:
  // A visible, initialised ship with one launcher of the kind, and that launcher.
  BaseLauncherController* Armed(Mount mount, std::string ammo = "Ball", Vector3 position = {}) {
    ShipSetup setup;
    setup.launchers = {mount};
    setup.ammo = std::move(ammo);
    ship = MakeShip(setup, position);
    ship->Init();
    Frames(1);
    BaseLauncherController* launcher = ship->Launchers().at(0);
    launcher->onLaunch.Add([this] { ++launches; });
    return launcher;
  }

  ShipController* ship = nullptr;
  int launches = 0;
};

TEST_F(LauncherTest, BaseSendsOffAtTheBulletSpotInTheNextFrameWithZeroShift) {
  BaseLauncherController* launcher = Armed(Mount::Base);
  BaseAmmoController* ammo = launcher->Launch({0, 0, 20});
  ASSERT_NE(ammo, nullptr);
  ExpectNear(ammo->GetTransform().Position(), {0, 1, 0});
  EXPECT_TRUE(launcher->IsPreparingLaunch());
  EXPECT_FALSE(ammo->IsLaunched());
  // The time stamp is still 0 because Launch only prepares the shot; it is set to the current game
  // time at the send-off one frame later.
  EXPECT_FLOAT_EQ(launcher->LastLaunchTime(), 0.0f);
  Frames(1);
  EXPECT_FALSE(launcher->IsPreparingLaunch());
  EXPECT_TRUE(ammo->IsLaunched());
  EXPECT_FLOAT_EQ(launcher->LastLaunchTime(), engine::Time::GameTime());
  EXPECT_EQ(launches, 1);
  // Without a parent the projectile no longer follows the ship that fired it.
  EXPECT_EQ(ammo->GetSceneObject().Parent(), nullptr);
}

TEST_F(LauncherTest, CannonTurnsTowardsTheTargetBeforeFiring) {
  BaseLauncherController* cannon = Armed(Mount::Cannon);
  Vector3 target{10, 0, 0};
  BaseAmmoController* ammo = cannon->Launch(target);
  ASSERT_NE(ammo, nullptr);
  Vector3 start = ammo->GetTransform().Position();
  Vector3 aimForward = (target - cannon->GetTransform().Position()).Normalized();
  // 0.5 s of frame time: 29 more frames complete the turn (the Launch call took the first).
  Frames(29);
  EXPECT_LT(Vector3::Angle(cannon->GetTransform().Forward(), aimForward), 0.5f);
  EXPECT_TRUE(cannon->IsPreparingLaunch());
  EXPECT_FALSE(ammo->IsLaunched());
  // The projectile waits at its first position for the whole turn, although the cannon it came
  // from has rotated.
  ExpectNear(ammo->GetTransform().Position(), start);
  Frames(1);  // the base preparation starts
  EXPECT_EQ(launches, 0);
  Frames(1);  // its zero delay ends
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(ammo->IsLaunched());
  EXPECT_FLOAT_EQ(cannon->LastLaunchTime(), engine::Time::GameTime());
}

TEST_F(LauncherTest, CannonBlendsEulerAnglesWithoutWrapping) {
  BaseLauncherController* cannon = Armed(Mount::Cannon);
  cannon->GetTransform().SetEulerAngles({0, 350, 0});
  // The target lies at yaw 10 as seen from the cannon, only 20 degrees from the start yaw of 350
  // by the short way. Blending the plain numbers goes down through (350 + 10) / 2 = 180 instead,
  // so half way the cannon faces -z.
  Vector3 target = cannon->GetTransform().Position() + engine::Quaternion::Euler(0, 10, 0) * Vector3{0, 0, 10};
  cannon->Launch(target);
  Frames(14);  // 15 of 30 frames: half way, at 180 degrees
  EXPECT_LT(Vector3::Angle(cannon->GetTransform().Forward(), {0, 0, -1}), 1.0f);
}

TEST_F(LauncherTest, TorpedoCapOpensAroundTheShotAndClosesBack) {
  auto* tube = static_cast<TorpedoLauncherController*>(Armed(Mount::Torpedo, "Torpedo"));
  engine::Transform& cap = tube->cap->GetTransform();
  engine::Quaternion closed = cap.LocalRotation();
  BaseAmmoController* ammo = tube->Launch({0, 0, 20});
  ASSERT_NE(ammo, nullptr);
  // Opening takes 15 frames of 1/60 s, so the sixteenth is already part of the base preparation
  // and the cap must stand fully open.
  Frames(16);  // opened after 0.25 s, base preparation started
  EXPECT_NEAR(engine::Quaternion::Angle(cap.LocalRotation(), closed), 90.0f, 0.5f);
  Frames(2);
  EXPECT_EQ(launches, 1);
  EXPECT_NEAR(engine::Quaternion::Angle(cap.LocalRotation(), closed), 90.0f, 0.5f);
  Frames(60);
  EXPECT_NEAR(engine::Quaternion::Angle(cap.LocalRotation(), closed), 0.0f, 0.1f);
}

TEST_F(LauncherTest, HiddenShipFiresFromACoveredCellOfItsOwnField) {
  GridFieldController* own = MakeField({0, 0, 0});
  MakeField({20, 0, 0});
  BaseLauncherController* launcher = Armed(Mount::Base, "Ball", {0.5f, 0, 0.5f});
  std::vector<Vector3> covered;
  for (std::size_t i = 0; i < own->Cells().size(); ++i) {
    CellNode* cell = own->Cells()[i].Get();
    // Indices 1, 5, 9 and so on stay covered. Only cells of the ship's own field are collected, so
    // a start on the second field's cells would not count.
    if (i % 4 != 1) {
      cell->Reveal();
    } else {
      covered.push_back(cell->Position());
    }
  }
  ship->UpdateVisual(false);
  Frames(1);
  ASSERT_FALSE(ship->IsVisible());
  // A covered cell at any index is accepted, so the check holds whichever one a shot picks.
  for (int shot = 0; shot < 8; ++shot) {
    BaseAmmoController* ammo = launcher->Launch({20, 0, 0});
    ASSERT_NE(ammo, nullptr);
    Vector3 start = ammo->GetTransform().Position();
    bool onCovered = false;
    for (Vector3 cell : covered) onCovered = onCovered || Vector3::Distance(cell, start) < 1e-4f;
    EXPECT_TRUE(onCovered) << start.x << "," << start.y << "," << start.z;
    // Two frames let the zero-delay preparation finish, so the launcher is free for the next shot.
    Frames(2);
    ExpectNear(ammo->Target(), {20, 0, 0});
  }
}

TEST_F(LauncherTest, HiddenShipWithoutCoveredCellsFiresFromItsBulletSpot) {
  GridFieldController* own = MakeField({0, 0, 0});
  // With every cell revealed there is nothing left to hide the start in, and the bullet spot is
  // used although the ship is hidden.
  for (const auto& cell : own->Cells()) cell->Reveal();
  BaseLauncherController* launcher = Armed(Mount::Base);
  ship->UpdateVisual(false);
  Frames(1);
  BaseAmmoController* ammo = launcher->Launch({20, 0, 0});
  ASSERT_NE(ammo, nullptr);
  ExpectNear(ammo->GetTransform().Position(), launcher->bulletSpot->GetTransform().Position());
}

}  // namespace
}  // namespace weapons_test
