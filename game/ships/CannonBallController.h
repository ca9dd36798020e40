#pragma once
// CannonBallController: a projectile that arcs from its start to the target (the height
// profile `yCurve` times `maxY` over the straight line, the uniform scale `scaleCurve`),
// facing its direction of travel. On arrival it asks whether a ship stands at the target
// (ResolveHit, which deals the damage), raises the hit or the miss, then onEndReached, and
// gives itself back to the pool, all in the arrival frame. Curves are evaluated at the
// flight progress, 0 at launch and 1 (or slightly above) at arrival.

#include "engine/tween/AnimationCurve.h"
#include "game/ships/BaseAmmoController.h"

class CannonBallController : public BaseAmmoController {
 public:
  void Launch(engine::Vector3 target) override;
  int FramesLeft(float frameSeconds) const override;

  float Percent() const { return percent; }

  engine::AnimationCurve yCurve;
  engine::AnimationCurve scaleCurve;
  float maxY = 0.0f;  // world units

 protected:
  void OnUpdate() override;

 private:
  void Arrive();

  engine::Vector3 startSpot{};
  float percentIncrease = 0.0f;  // progress per second
  float percent = 0.0f;
};
