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

float RocketController::SecondsLeft() const {
  if (!isLaunched) return 0.0f;
  if (currentDistance >= stableDistance) return SecondsAt(percent, percentIncrease);
  const float speed = Speed();
  if (speed <= 0.0f) return 0.0f;
  const float straight = stableDistance - currentDistance;
  const engine::Transform& transform = GetTransform();
  const engine::Vector3 legEnd = transform.Position() + transform.Forward() * straight;
  return straight / speed + SecondsAt(0.0f, Rate(engine::Vector3::Distance(legEnd, destination)));
}
