#include "game/ships/ShipController.h"
#include "engine/core/Trig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RefRange.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/nav/NavigationArea.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/ShipsLevel.h"
#include "game/ships/SkinMapper.h"

namespace {
// Degrees per second the visual turns towards the wave slope.
constexpr float kTiltSpeed = 10.0f;
// World units past stopDistance that still count as handed over: the agent's last step
// ends on its stopping distance only up to float noise.
constexpr float kHandOverSlack = 1e-3f;
// The agent's way to a spot off its heading curves; an arc through the spot is at most
// pi / 2 times the straight line, and the sailing time limit allows twice it.
constexpr float kPathStretch = 2.0f;
// Degrees of turning the sailing time limit allows at the turning speed: a half turn on the
// spot, a half turn along the closing arc and a half turn onto the spot's heading.
constexpr float kLimitTurning = 540.0f;
// Game seconds added to every sailing time limit.
constexpr float kSailingMargin = 2.0f;

float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Trig::Hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void ShipController::OnCreate() {
  engine::SceneObject& self = GetSceneObject();
  agent = self.GetComponent<engine::NavigationAgent>();
  TuneAgent();
  launchers.clear();
  for (BaseLauncherController* launcher : self.GetComponentsInChildren<BaseLauncherController>()) {
    launchers.emplace_back(launcher);
  }
  engine::Collider* own = self.GetComponent<engine::Collider>();
  collider = own ? own : self.GetComponentInChildren<engine::Collider>();
  health = data ? data->Health() : 0.0f;
}

void ShipController::Init() {
  float shift = data ? data->LaunchShift() : 0.0f;
  for (const auto& launcher : launchers) {
    if (launcher) launcher->Init(this, shift);
  }
}

void ShipController::InitVisual(const PlayerSkinData* skin) {
  engine::Log::Info("gere", this);
  // Pooled ships are dressed while their objects are still inactive.
  for (SkinMapper* mapper : GetSceneObject().GetComponentsInChildren<SkinMapper>(true)) mapper->Map(skin);
}

std::vector<BaseLauncherController*> ShipController::Launchers() const {
  std::vector<BaseLauncherController*> alive;
  for (const auto& launcher : launchers) {
    if (launcher) alive.push_back(launcher.Get());
  }
  return alive;
}

// ---- sailing ----

void ShipController::TuneAgent() {
  if (!agent) return;
  agent->speed = speed;
  agent->angularSpeed = rotationSpeed;
  agent->stoppingDistance = stopDistance;
}

void ShipController::SetSpot(const Spot& spot) {
  if (health <= 0.0f) return;
  to = spot;
  TuneAgent();
  if (agent) agent->SetDestination(spot.Position);
}

void ShipController::Warp(engine::Vector3 point) {
  if (agent) agent->Warp(point);
}

bool ShipController::IsPositionReached() const { return !to || FlatDistanceToSpot() <= kOnSpotDistance; }

bool ShipController::IsRotationReached() const {
  if (!to) return true;
  return engine::Quaternion::Angle(GetTransform().Rotation(), engine::Quaternion::Euler(to->Rotation)) <= stopAngle;
}

void ShipController::OnUpdate() {
  if (health <= 0.0f || !to) return;
  if (IsAgentSteering() || ResumeSailing()) return;
  GlideOntoSpot();
  TurnToSpot();
  if (IsSpotReached()) SnapToSpot();
}

// The pooled ship comes back with no sail left over from its last use.
void ShipController::OnDisable() { to.reset(); }

// The agent keeps the helm, and turns the ship alone, until it hands over at stopDistance.
bool ShipController::IsAgentSteering() const {
  return agent && agent->HasPath() && FlatDistanceToSpot() > stopDistance + kHandOverSlack;
}

// A ship outside stopDistance whose agent has no path (warped, or dragged) sets off again.
// False when there is no agent or it refuses the spot: the ship then glides all the way.
bool ShipController::ResumeSailing() {
  if (!agent || agent->HasPath() || FlatDistanceToSpot() <= stopDistance + kHandOverSlack) return false;
  return agent->SetDestination(to->Position);
}

void ShipController::GlideOntoSpot() {
  // Inside stopDistance the agent may still hold its path for a frame: it must not steer.
  if (agent && agent->HasPath()) agent->Stop();
  engine::Transform& transform = GetTransform();
  const float step = std::fabs(speed) * engine::Time::DeltaTime();
  transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), RestPoint(), step));
}

void ShipController::TurnToSpot() {
  engine::Transform& transform = GetTransform();
  engine::Quaternion heading = engine::Quaternion::Euler(to->Rotation);
  const float step = std::fabs(rotationSpeed) * engine::Time::DeltaTime();
  transform.SetRotation(engine::Quaternion::RotateTowards(transform.Rotation(), heading, step));
}

void ShipController::SnapToSpot() {
  if (!to) return;
  const engine::Vector3 rest = RestPoint();
  if (!agent || !agent->Warp(rest)) GetTransform().SetPosition(rest);
  GetTransform().SetRotation(engine::Quaternion::Euler(to->Rotation));
  to.reset();
}

float ShipController::SailingTimeLimit(const Spot& spot) const {
  const float pace = std::fabs(speed);
  const float turning = std::fabs(rotationSpeed);
  if (pace <= 0.0f || turning <= 0.0f) return kMaxSailingTime;
  const float way = FlatDistance(GetTransform().Position(), spot.Position) * kPathStretch;
  return std::fmin(way / pace + kLimitTurning / turning + kSailingMargin, kMaxSailingTime);
}

float ShipController::FlatDistanceToSpot() const { return to ? FlatDistance(GetTransform().Position(), to->Position) : 0.0f; }

// The spot on the water the agent sails on; the spot itself where there is no water.
engine::Vector3 ShipController::RestPoint() const {
  engine::Vector3 onWater;
  return engine::NavigationArea::SamplePosition(to->Position, onWater) ? onWater : to->Position;
}

// ---- bobbing ----

bool ShipController::IsVisible() const {
  return visual && visual->GetTransform().LocalScale() == engine::Vector3::One();
}

void ShipController::OnLateUpdate() {
  if (health <= 0.0f || !IsVisible()) return;
  Bob();
}

void ShipController::Bob() {
  const engine::Transform& ship = GetTransform();
  engine::Transform& look = visual->GetTransform();
  const engine::Vector3 up = engine::Vector3::Up();
  engine::Vector3 p = ship.Position();
  engine::Vector3 reach = ship.Forward() * displacementScale;
  const ShipsLevel* sea = level.Get();
  float d0 = sea ? sea->GetWaterDisplacement(p) : 0.0f;
  float d1 = sea ? sea->GetWaterDisplacement(p - reach) : 0.0f;
  float d2 = sea ? sea->GetWaterDisplacement(p + reach) : 0.0f;
  d0 = engine::Mathf::Clamp(d0, lastDisplecement - maxDisplacement, lastDisplecement + maxDisplacement);
  look.SetPosition(p + up * d0);
  engine::Vector3 stern = p - reach + up * d1;
  engine::Vector3 bow = p + reach + up * d2;
  engine::Quaternion slope = engine::Quaternion::LookRotation((bow - stern).Normalized(), up);
  look.SetRotation(engine::Quaternion::RotateTowards(look.Rotation(), slope, kTiltSpeed * engine::Time::DeltaTime()));
  lastDisplecement = d0;
}

void ShipController::UpdateVisual(bool visible) {
  if (!visual) return;
  engine::Transform& look = visual->GetTransform();
  // A show that starts while a hide still runs (or the reverse) takes over from it.
  engine::Tween::KillTweensOf(look);
  engine::Vector3 scale = visible ? engine::Vector3::One() : engine::Vector3::Zero();
  engine::Tween::LocalScale(look, scale, visualUpdateDuration).SetTarget(look);
}

// ---- firing ----

std::size_t ShipController::VolleyShare(std::size_t targetsLeft) const {
  return std::min(targetsLeft, static_cast<std::size_t>(std::max(data ? data->AmmoCount() : 0, 0)));
}

void ShipController::Launch(const std::vector<engine::Vector3>& targets) {
  std::size_t count = VolleyShare(targets.size());
  if (count == 0) return;
  // A volley given while the last one is still being fired joins its queue.
  bool firing = engine::RoutineScheduler::IsRunning(volleyRoutine);
  if (!firing) {
    volley.clear();
    volleyNext = 0;
  }
  volley.insert(volley.end(), targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(count));
  if (!firing) volleyRoutine = StartRoutine(LaunchProcess());
}

engine::Routine ShipController::LaunchProcess() {
  while (volleyNext < volley.size()) {
    if (BaseLauncherController* cannon = GetFreeCannon()) {
      BaseAmmoController* ammo = cannon->Launch(volley[volleyNext++]);
      // Without a projectile (the pool refused and said why) there is no shot to report.
      if (ammo) onLaunched.Invoke(this, ammo);
    }
    co_await engine::NextFrame{};
  }
}

BaseLauncherController* ShipController::GetFreeCannon() const {
  for (BaseLauncherController* launcher : engine::RefRange<BaseLauncherController>(launchers)) {
    if (!launcher->IsPreparingLaunch() && IsRested(*launcher)) return launcher;
  }
  return nullptr;
}

bool ShipController::IsRested(const BaseLauncherController& launcher) const {
  if (launcher.LastLaunchTime() == 0.0f) return true;
  float delay = data ? data->LaunchDelay() : 0.0f;
  return engine::Time::GameTime() - launcher.LastLaunchTime() >= delay;
}

// ---- damage ----

void ShipController::ReceiveDamage(float damage) {
  if (health <= 0.0f) return;
  health -= std::fabs(damage);
  onDamageReceived.Invoke(this);
  if (health > 0.0f) return;
  Destroy();
  // The owner's handlers may have deactivated the ship already; then it has left at once.
  if (GetSceneObject().ActiveInHierarchy()) StartRoutine(SinkProcess());
}

bool ShipController::IsSinking() const { return health <= 0.0f && GetSceneObject().ActiveInHierarchy(); }

engine::Routine ShipController::SinkProcess() {
  if (engine::NavigationAgent* navigation = agent.Get()) navigation->Stop();
  to.reset();
  engine::Transform* look = visual ? &visual->GetTransform() : nullptr;
  const engine::Vector3 from = look ? look->LocalPosition() : engine::Vector3{};
  const engine::Vector3 tilt = look ? look->LocalEulerAngles() : engine::Vector3{};
  for (float elapsed = 0.0f; elapsed < kSinkSeconds; elapsed += engine::Time::DeltaTime()) {
    const float t = elapsed / kSinkSeconds;
    if (look) {
      look->SetLocalPosition(from - engine::Vector3::Up() * (kSinkDepth * t * t));
      look->SetLocalEulerAngles(tilt + engine::Vector3{0, 0, kSinkRoll * t});
    }
    co_await engine::NextFrame{};
  }
  GetSceneObject().SetActive(false);
}

void ShipController::Destroy() { onDestroyed.Invoke(this); }
