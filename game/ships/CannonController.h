#pragma once
// CannonController: a launcher that turns towards its target before it fires. The turn
// blends the world Euler angles component by component from where the cannon points to
// the aim over `rotationDuration` seconds (no wrap-around: 350 to 10 degrees sweeps back
// through 180); the frame after the turn is complete the base preparation starts. The
// cannon stays turned towards its last target. A duration of 0 or less turns at once.

#include "game/ships/BaseLauncherController.h"

class CannonController : public BaseLauncherController {
 public:
  float rotationDuration = 0.0f;  // seconds

 protected:
  engine::Routine LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target) override;
};
