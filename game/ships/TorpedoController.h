#pragma once
// TorpedoController: a projectile that runs from its start to the target along shaped
// curves: `moveCurve` shapes the horizontal progress (x and z go percent x moveCurve of
// the way), the height follows the straight line plus `yCurve` times `maxY`. It faces its
// direction of travel and lands like every projectile (BaseAmmoController::Land).

#include "engine/tween/AnimationCurve.h"
#include "game/ships/BaseAmmoController.h"

class TorpedoController : public BaseAmmoController {
 public:
  void Launch(engine::Vector3 target) override;
  int FramesLeft(float frameSeconds) const override;

  engine::AnimationCurve moveCurve;
  engine::AnimationCurve yCurve;
  float maxY = 0.0f;  // world units

 protected:
  void OnUpdate() override;

 private:
  engine::Vector3 startSpot{};
  engine::Vector3 lastSpot{};
  engine::Vector3 destination{};
  float percentIncrease = 0.0f;
  float percent = 0.0f;
};
