/*
 * Flies a projectile in two legs, with currentDistance choosing between them on each update after
 * launch. FlyStraight fixes the arc's start and rate as it ends, and FlyArc then advances percent
 * from there.
 */
#include "game/ships/RocketController.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RocketController::Launch(engine::Vector3 point) {
  destination = point;
  percent = 0.0f;
  currentDistance = 0.0f;
  BaseAmmoController::Launch(point);
}

void RocketController::OnUpdate() {
  if (!isLaunched) return;
  if (currentDistance < stableDistance) {
    FlyStraight(Speed() * engine::Time::DeltaTime());
    return;
  }
  FlyArc();
}

void RocketController::FlyStraight(float step) {
  currentDistance += step;
  engine::Transform& transform = GetTransform();
  transform.Translate(engine::Vector3::Forward() * step, engine::Space::Self);
  // The last step is not trimmed: 3.8 plus 0.5 ends at 4.3, and the arc starts from that actual
  // position, so there is no jump.
  if (currentDistance < stableDistance) return;
  startSpot = transform.Position();
  percentIncrease = Rate(engine::Vector3::Distance(startSpot, destination));
}

void RocketController::FlyArc() {
  percent += percentIncrease * engine::Time::DeltaTime();
  engine::Vector3 p = engine::Vector3::Lerp(startSpot, destination, percent);
  engine::Vector3 q{p.x, p.y + yCurve.Evaluate(percent) * maxY, p.z};
  lastSpot = q;
  StepFlight(q, percent);
}
