#pragma once
// RocketController: a projectile that first flies straight along the forward axis of its
// start pose for `stableDistance` world units, then arcs from there to the target (the
// height profile `yCurve` times `maxY`), facing its direction of travel. It lands like every
// projectile (BaseAmmoController::Land: the hit or the miss, onEndReached, the give-back).

#include "engine/tween/AnimationCurve.h"
#include "game/ships/BaseAmmoController.h"

class RocketController : public BaseAmmoController {
 public:
  void Launch(engine::Vector3 target) override;
  // On the straight first leg: the rest of it and the whole arc from where it ends.
  int FramesLeft(float frameSeconds) const override;

  engine::AnimationCurve yCurve;
  float stableDistance = 4.0f;  // world units
  float maxY = 0.0f;            // world units

 protected:
  void OnUpdate() override;

 private:
  void FlyStraight(float step);
  void FlyArc();

  engine::Vector3 startSpot{};
  engine::Vector3 lastSpot{};
  engine::Vector3 destination{};
  float currentDistance = 0.0f;
  float percentIncrease = 0.0f;
  float percent = 0.0f;
};
