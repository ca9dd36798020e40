/*
 * Takes a projectile from the pool, poses it at the mount or on a covered cell, and lets a routine
 * send it off after a random delay. The launcher counts as preparing from Launch until that delay
 * is over.
 */
#include "game/ships/BaseLauncherController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/TransformData.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsLevel.h"

void BaseLauncherController::Init(ShipController* ownerShip, float launchShift) {
  if (isInited) return;
  owner = ownerShip;
  shift = launchShift;
  isInited = true;
}

BaseAmmoController* BaseLauncherController::Launch(engine::Vector3 target) {
  Core::Pool::ObjectsPool* pool = Core::Pool::ObjectsPool::Instance();
  if (!pool) return nullptr;
  Core::Pool::PoolObject* copy = pool->Get(ammoID, StartPose(), nullptr, true);
  if (!copy) return nullptr;
  auto* ammo = copy->GetSceneObject().GetComponent<BaseAmmoController>();
  if (!ammo) {
    // A template without a projectile cannot fly; keep the copy from staying out for good.
    pool->Realese(copy);
    return nullptr;
  }
  // Set before the routine starts, since LaunchProcess is what clears it.
  isPreparingLaunch = true;
  StartRoutine(LaunchProcess(engine::Ref<BaseAmmoController>(ammo), target));
  return ammo;
}

Core::Pool::TransformData BaseLauncherController::StartPose() const {
  // A hidden owner with no covered cell to offer falls through to the mount's own pose.
  if (owner && !owner->IsVisible()) {
    if (std::optional<engine::Vector3> hidden = HiddenStart()) return Core::Pool::TransformData(*hidden);
  }
  const engine::Transform& spot = bulletSpot ? bulletSpot->GetTransform() : GetTransform();
  return Core::Pool::TransformData(spot);
}

// Counts the covered cells, draws an index, then walks the field again to that cell. With 3
// covered cells and a draw of 1, the first lowers `pick` to 0 and the second is taken; `pick` is
// then negative, so no later cell matches.
std::optional<engine::Vector3> BaseLauncherController::HiddenStart() const {
  const ShipsLevel* level = owner->Level();
  BaseFieldController* field = level ? level->GetFieldAt(owner->GetTransform().Position()) : nullptr;
  if (!field) return std::nullopt;
  auto isCovered = [](CellNode* cell) { return cell && !cell->IsRevealed(); };
  int covered = field->Count<CellNode>(isCovered);
  if (covered == 0) return std::nullopt;
  // The drawn one among the covered cells in field order, found without listing them.
  int pick = engine::Random::Range(0, covered);
  std::optional<engine::Vector3> start;
  field->ForEachNode<CellNode>([&](CellNode* cell) {
    // The cover test comes first, so that revealed cells do not use up the draw.
    if (isCovered(cell) && pick-- == 0) start = cell->Position();
  });
  return start;
}

engine::Routine BaseLauncherController::LaunchProcess(engine::Ref<BaseAmmoController> ammo, engine::Vector3 target) {
  co_await engine::WaitSeconds{engine::Random::Range(0.0f, shift)};
  // The launcher is freed and the time noted before the projectile is checked, so one lost during
  // the wait does not leave the launcher preparing.
  isPreparingLaunch = false;
  lastLaunchTime = engine::Time::GameTime();
  if (!ammo) co_return;
  // Detached before the flight, so that a moving parent does not carry the projectile along.
  ammo->GetTransform().SetParent(nullptr);
  ammo->Launch(target);
  onLaunch.Invoke();
}
