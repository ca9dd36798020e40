/*
 * Flies a projectile along a straight line raised by a height curve, and lands it in the frame its
 * progress reaches 1.
 */
#include "game/ships/CannonBallController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CannonBallController::Launch(engine::Vector3 point) {
  BaseAmmoController::Launch(point);
  startSpot = GetTransform().Position();
  // At speed 10 over a distance of 20 the rate is 0.5, a flight of two seconds.
  percentIncrease = Rate(engine::Vector3::Distance(startSpot, target));
  percent = 0.0f;
}

void CannonBallController::OnUpdate() {
  if (!isLaunched || percent >= 1.0f) return;
  percent += percentIncrease * engine::Time::DeltaTime();
  engine::Vector3 p = engine::Vector3::Lerp(startSpot, target, percent);
  engine::Vector3 q{p.x, p.y + yCurve.Evaluate(percent) * maxY, p.z};
  engine::Transform& transform = GetTransform();
  // Turns before moving: from the old position, the new point still gives the direction of travel.
  transform.LookAt(q);
  transform.SetPosition(q);
  transform.SetLocalScale(engine::Vector3::One() * scaleCurve.Evaluate(percent));
  if (percent >= 1.0f) Arrive();
}

void CannonBallController::Arrive() { Land(); }

int CannonBallController::FramesLeft(float frameSeconds) const {
  return isLaunched ? FramesAt(percent, percentIncrease, frameSeconds) : 0;
}
