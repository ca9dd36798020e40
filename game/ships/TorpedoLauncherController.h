#pragma once
// TorpedoLauncherController: a torpedo tube whose cap opens around the shot. The cap turns
// by `openRotation` about its own axes over `openDuration` seconds, the base preparation
// starts, and `closeDelay` seconds later the cap turns back by the opposite turn (whether
// or not the projectile has left by then), so it ends where it started.

#include "engine/core/Vector3.h"
#include "game/ships/BaseLauncherController.h"

class TorpedoLauncherController : public BaseLauncherController {
 public:
  void Init(ShipController* owner, float shift) override;

  engine::Ref<engine::SceneObject> cap;
  engine::Vector3 openRotation{};  // Euler degrees about the cap's own axes
  float openDuration = 0.0f;       // seconds
  float closeDelay = 0.0f;         // seconds

 protected:
  engine::Routine LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target) override;

 private:
  void TurnCap(engine::Vector3 turn) const;
};
