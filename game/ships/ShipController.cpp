#include "game/ships/ShipController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/BaseLauncherController.h"
#include "game/ships/ShipsLevel.h"
#include "game/ships/SkinMapper.h"

namespace {
// Degrees per second the visual turns towards the wave slope.
constexpr float kTiltSpeed = 10.0f;
}  // namespace

void ShipController::OnCreate() {
  engine::SceneObject& self = GetSceneObject();
  agent = self.GetComponent<engine::NavigationAgent>();
  if (agent) {
    agent->speed = speed;
    agent->angularSpeed = rotationSpeed;
  }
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
  for (BaseLauncherController* launcher : Launchers()) launcher->Init(this, shift);
}

void ShipController::InitVisual(const PlayerSkinData* skin) {
  engine::Log::Info("gere", this);
  for (SkinMapper* mapper : GetSceneObject().GetComponentsInChildren<SkinMapper>()) mapper->Map(skin);
}

std::vector<BaseLauncherController*> ShipController::Launchers() const {
  std::vector<BaseLauncherController*> alive;
  for (const auto& launcher : launchers) {
    if (launcher) alive.push_back(launcher.Get());
  }
  return alive;
}

// ---- sailing ----

void ShipController::SetSpot(const Spot& spot) {
  if (health <= 0.0f) return;
  if (agent && !agent->SetDestination(spot.Position)) agent->SetDestination(spot.Position);
  to = spot;
}

void ShipController::Warp(engine::Vector3 point) {
  if (agent) agent->Warp(point);
}

bool ShipController::IsPositionReached() const {
  if (!to) return true;
  return engine::Vector3::Distance(GetTransform().Position(), to->Position) <= stopDistance;
}

bool ShipController::IsRotationReached() const {
  if (!to) return true;
  return engine::Quaternion::Angle(GetTransform().Rotation(), engine::Quaternion::Euler(to->Rotation)) <= stopAngle;
}

void ShipController::OnUpdate() {
  if (health <= 0.0f || !to || !IsPositionReached()) return;
  if (!IsRotationReached()) {
    TurnToSpot();
    return;
  }
  if (agent) agent->SetDestination(GetTransform().Position());
  to.reset();
}

void ShipController::TurnToSpot() {
  engine::Transform& transform = GetTransform();
  engine::Quaternion heading = engine::Quaternion::Euler(to->Rotation);
  transform.SetRotation(
      engine::Quaternion::RotateTowards(transform.Rotation(), heading, rotationSpeed * engine::Time::DeltaTime()));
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
  float d0 = ShipsLevel::WaterDisplacement(p);
  float d1 = ShipsLevel::WaterDisplacement(p - reach);
  float d2 = ShipsLevel::WaterDisplacement(p + reach);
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

void ShipController::Launch(const std::vector<engine::Vector3>& targets) {
  std::size_t count = std::min(targets.size(), static_cast<std::size_t>(std::max(data ? data->AmmoCount() : 0, 0)));
  StartRoutine(LaunchProcess(std::vector<engine::Vector3>(targets.begin(), targets.begin() + count)));
}

engine::Routine ShipController::LaunchProcess(std::vector<engine::Vector3> targets) {
  while (!targets.empty()) {
    if (BaseLauncherController* cannon = GetFreeCannon()) {
      BaseAmmoController* ammo = cannon->Launch(targets.front());
      targets.erase(targets.begin());
      // Without a projectile (the pool refused and said why) there is no shot to report.
      if (ammo) onLaunched.Invoke(this, ammo);
    }
    co_await engine::NextFrame{};
  }
}

BaseLauncherController* ShipController::GetFreeCannon() const {
  for (BaseLauncherController* launcher : Launchers()) {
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
  if (health <= 0.0f) Destroy();
}

void ShipController::Destroy() { onDestroyed.Invoke(this); }
