#include "engine/nav/NavigationAgent.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationArea.h"

namespace engine {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool NavigationAgent::SetDestination(Vector3 point) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("NavigationAgent: a destination was asked of an inactive agent", this);
    return false;
  }
  Vector3 onWater;
  if (!NavigationArea::SamplePosition(point, onWater)) return false;
  destination_ = onWater;
  hasPath_ = true;
  stopped_ = false;
  return true;
}

bool NavigationAgent::Warp(Vector3 point) {
  Vector3 onWater;
  if (!NavigationArea::SamplePosition(point, onWater)) return false;
  GetTransform().SetPosition(onWater);
  hasPath_ = false;
  velocity_ = Vector3::Zero();
  return true;
}

void NavigationAgent::Stop() {
  stopped_ = true;
  hasPath_ = false;
  velocity_ = Vector3::Zero();
}

float NavigationAgent::RemainingDistance() const {
  if (!hasPath_) return 0.0f;
  return Flat(destination_ - GetTransform().Position()).Magnitude();
}

void NavigationAgent::OnDisable() {
  hasPath_ = false;
  velocity_ = Vector3::Zero();
}

// Signed yaw, degrees, from the heading to the offset; positive turns z toward x.
float NavigationAgent::HeadingError(Vector3 flatOffset) const {
  Vector3 forward = Flat(GetTransform().Forward());
  if (forward.SqrMagnitude() < 1e-12f) return 0.0f;
  float cross = forward.z * flatOffset.x - forward.x * flatOffset.z;
  float dot = forward.x * flatOffset.x + forward.z * flatOffset.z;
  return engine::Trig::Atan2(cross, dot) * Mathf::RadToDeg;
}

void NavigationAgent::TurnToward(Vector3 flatOffset, float maxDegrees) {
  float error = HeadingError(flatOffset);
  float turn = Mathf::Clamp(error, -maxDegrees, maxDegrees);
  if (turn == 0.0f) return;
  Transform& t = GetTransform();
  t.SetRotation(Quaternion::AngleAxis(turn, Vector3::Up()) * t.Rotation());
}

void NavigationAgent::Arrive() {
  hasPath_ = false;
  velocity_ = Vector3::Zero();
}

void NavigationAgent::OnUpdate() {
  float dt = Time::DeltaTime();
  velocity_ = Vector3::Zero();
  if (!hasPath_ || dt <= 0.0f) return;
  Transform& t = GetTransform();
  Vector3 start = t.Position();
  Vector3 offset = Flat(destination_ - start);
  float remaining = offset.Magnitude();
  if (remaining <= stoppingDistance || remaining < 1e-5f) {
    Arrive();
    return;
  }
  TurnToward(offset, std::fabs(angularSpeed) * dt);
  float step = std::fabs(speed) * dt;
  float toStop = remaining - std::fmax(stoppingDistance, 0.0f);
  bool finalStep = toStop <= step;
  Vector3 move = finalStep ? offset / remaining * toStop : ForwardStep(offset, remaining, step);
  Vector3 next = start + move;
  next.y = destination_.y;
  t.SetPosition(next);
  velocity_ = move / dt;
  if (finalStep) hasPath_ = false;
}

// Along the heading. The speed is capped so that turning at full rate curves onto the
// destination: an arc through it at bearing e needs a radius of distance / (2 sin e), and
// the agent's radius is speed / turn rate. Nothing while the destination is 90 degrees or
// more off the heading. An object whose forward points straight up or down has no heading,
// and an agent with no turning speed cannot steer: both move along the offset.
Vector3 NavigationAgent::ForwardStep(Vector3 flatOffset, float remaining, float step) const {
  Vector3 heading = Flat(GetTransform().Forward()).Normalized();
  if (heading.SqrMagnitude() == 0.0f || angularSpeed == 0.0f) return flatOffset / remaining * step;
  float error = std::fabs(HeadingError(flatOffset)) * Mathf::DegToRad;
  if (error >= Mathf::Pi * 0.5f) return Vector3::Zero();
  float sine = engine::Trig::Sin(error);
  if (sine > 1e-6f) {
    float arcSpeed = std::fabs(angularSpeed) * Mathf::DegToRad * remaining / (2.0f * sine);
    step = std::fmin(step, arcSpeed * Time::DeltaTime());
  }
  return heading * step;
}

}  // namespace engine
