/*
 * Flies the torpedo along its curves: Launch fixes both ends and the rate, then each update
 * advances percent and passes the new position to StepFlight.
 */
#include "game/ships/TorpedoController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TorpedoController::Launch(engine::Vector3 point) {
  startSpot = GetTransform().Position();
  destination = point;
  percentIncrease = Rate(engine::Vector3::Distance(startSpot, point));
  percent = 0.0f;
  BaseAmmoController::Launch(point);
}

void TorpedoController::OnUpdate() {
  if (!isLaunched) return;
  percent += percentIncrease * engine::Time::DeltaTime();
  engine::Vector3 p = engine::Vector3::Lerp(startSpot, destination, percent);
  float m = moveCurve.Evaluate(percent);
  // The curve scales progress already made: percent 0.5 with curve value 0.5 puts x and z a
  // quarter of the way.
  float x = engine::Mathf::Lerp(startSpot.x, p.x, m);
  float z = engine::Mathf::Lerp(startSpot.z, p.z, m);
  engine::Vector3 q{x, p.y + yCurve.Evaluate(percent) * maxY, z};
  lastSpot = q;
  StepFlight(q, percent);
}

int TorpedoController::FramesLeft(float frameSeconds) const {
  return isLaunched ? FramesAt(percent, percentIncrease, frameSeconds) : 0;
}
