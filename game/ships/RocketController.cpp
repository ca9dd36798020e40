/*
 * Flies a projectile in two legs, chosen each frame by whether currentDistance has reached
 * stableDistance. The frame that ends the straight leg fixes the start spot and rate that the arc
 * then uses. FramesLeft plays the same steps ahead without moving anything.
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
  if (currentDistance < stableDistance) return;
  // The arc starts where the last whole step ended, which may lie past stableDistance, so the path
  // has no jump.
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

int RocketController::FramesLeft(float frameSeconds) const {
  if (!isLaunched) return 0;
  if (currentDistance >= stableDistance) return FramesAt(percent, percentIncrease, frameSeconds);
  const float step = Speed() * frameSeconds;
  if (step <= 0.0f) return 0;
  // Counts whole steps as FlyStraight takes them: with 1 unit flown, stableDistance 4 and steps of
  // 2, two frames reach 5, so the leg ends 4 units ahead.
  int frames = 0;
  float flown = currentDistance;
  for (; flown < stableDistance && frames < kMaxFramesLeft; ++frames) flown += step;
  const engine::Transform& transform = GetTransform();
  const engine::Vector3 legEnd = transform.Position() + transform.Forward() * (flown - currentDistance);
  return frames + FramesAt(0.0f, Rate(engine::Vector3::Distance(legEnd, destination)), frameSeconds);
}
