/*
 * Wraps the base launch between two cap turns, timed by waits in a routine.
 */
#include "game/ships/TorpedoLauncherController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

void TorpedoLauncherController::Init(ShipController* ownerShip, float launchShift) {
  BaseLauncherController::Init(ownerShip, launchShift);
}

engine::Routine TorpedoLauncherController::LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target) {
  TurnCap(openRotation);
  co_await engine::WaitSeconds{openDuration};
  // Started without being awaited, so closeDelay counts from the start of the base preparation and
  // not from its end.
  StartRoutine(BaseLauncherController::LaunchProcess(ammo, target));
  co_await engine::WaitSeconds{closeDelay};
  TurnCap(-openRotation);
}

void TorpedoLauncherController::TurnCap(engine::Vector3 turn) const {
  if (!cap) return;
  engine::Transform& lid = cap->GetTransform();
  // The turn is added to the present rotation, which is why the negated turn closes the cap.
  engine::Tween::LocalRotate(lid, turn, openDuration, engine::RotateMode::LocalAxisAdd).SetTarget(lid);
}
