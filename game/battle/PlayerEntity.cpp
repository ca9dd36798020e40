/*
 * Runs one side's ships through a battle: placing, firing, landing and the turn signals around
 * them. Launch shares the targets out and sets Ammoes; each ship then reports its projectiles to
 * HandleLaunch, which lists them in inFlight, and HandleAmmoDestroy takes them off and counts
 * Ammoes down until ReadyEnd is raised. LandVolley and LandInFlight shorten the wait by landing
 * what inFlight holds, in an order worked out by SortLanding, and the same countdown ends the
 * turn. State flags change before the matching event is raised, so a listener that queries the
 * side sees the new state.
 */
#include "game/battle/PlayerEntity.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/pool/PoolObject.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/records/PlayerSkinData.h"
#include "game/records/ShipData.h"
#include "game/field/BaseFieldController.h"
#include "game/ships/BaseAmmoController.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/ShipController.h"

PlayerEntity::PlayerEntity(BaseFieldController* field, EPlayerType type, const std::vector<ShipController*>& ships,
                           std::unique_ptr<IShipPlacer> placer, const PlayerSkinData* skin)
    : placer(std::move(placer)), skin(skin), type(type), field(field) {
  SetShips(ships);
  for (ShipController* ship : Ships()) ship->InitVisual(skin);
}

// Ships and projectiles can outlive the side, so its handlers are taken off them here; otherwise a
// later hit or pool return would call into a deleted object.
PlayerEntity::~PlayerEntity() {
  if (placer) placer->onShipsPlaced.RemoveAll(this);
  for (ShipController* ship : Ships()) Unhook(*ship);
  for (const auto& ammo : inFlight) {
    if (ammo) ammo->onDestroy.RemoveAll(this);
  }
}

// Only the reference changes: ships stay where they are until StartPlacing hands this field to the
// placer.
void PlayerEntity::SetField(BaseFieldController* value) { field = value; }

std::vector<ShipController*> PlayerEntity::Ships() const {
  std::vector<ShipController*> out;
  out.reserve(ships.size());
  for (const auto& ship : ships) {
    if (ship) out.push_back(ship.Get());
  }
  return out;
}

void PlayerEntity::SetShips(const std::vector<ShipController*>& value) {
  // Ships that also appear in the new list are hooked again by AddShips, so only the dropped ones
  // end up silent.
  for (ShipController* ship : Ships()) Unhook(*ship);
  ships.clear();
  AddShips(value);
}

void PlayerEntity::StartPlacing(BaseFieldController* target) {
  if (target) field = target;
  isShipPlaced = false;
  if (!placer) return;
  // Subscribed before PlaceShips, so a placer that finishes inside that call is still heard.
  // isPlacing keeps a second StartPlacing, made before the first has ended, from adding the
  // handler twice.
  if (!isPlacing) placer->onShipsPlaced.Add(this, &PlayerEntity::EndPlacing);
  isPlacing = true;
  placing.clear();
  for (ShipController* ship : EachShip()) {
    if (ship->Health() > 0.0f) placing.push_back(ship);
  }
  placer->PlaceShips(field.Get(), placing);
  onShipsPlacing.Invoke(this);
}

void PlayerEntity::EndPlacing(const std::vector<ShipController*>& placed) {
  for (ShipController* ship : placed) {
    if (ship) ship->Init();
  }
  // Must go together with clearing isPlacing: the next StartPlacing subscribes again only when the
  // flag is false.
  if (placer) placer->onShipsPlaced.Remove(this, &PlayerEntity::EndPlacing);
  isPlacing = false;
  isShipPlaced = true;
  onShipsPlaced.Invoke(this);
}

// A ship placed again keeps the one set of handlers it already has.
void PlayerEntity::Hook(ShipController& ship) {
  // While the side is being constructed the record is still null, so the first ships get their
  // level later, from SetSharedData; ships joining after that get it here.
  if (SharedData* level = sharedData.Get()) ship.SetLevel(level);
  if (!ship.onDestroyed.Contains(this, &PlayerEntity::HandleDestroyed))
    ship.onDestroyed.Add(this, &PlayerEntity::HandleDestroyed);
  if (!ship.onLaunched.Contains(this, &PlayerEntity::HandleLaunch)) ship.onLaunched.Add(this, &PlayerEntity::HandleLaunch);
  if (!ship.onDamageReceived.Contains(this, &PlayerEntity::HandleDamage))
    ship.onDamageReceived.Add(this, &PlayerEntity::HandleDamage);
}

void PlayerEntity::Unhook(ShipController& ship) {
  ship.onDestroyed.RemoveAll(this);
  ship.onLaunched.RemoveAll(this);
  ship.onDamageReceived.RemoveAll(this);
}

void PlayerEntity::StartTurn() {
  isTurnContinues = true;
  onTurnStarted.Invoke(this);
}

void PlayerEntity::EndTurn() {
  isReadyEnd = false;
  isTurnContinues = false;
  onTurnEnded.Invoke(this);
}

void PlayerEntity::Launch(const std::vector<engine::Vector3>& targets) {
  // Each available ship takes its VolleyShare of the next targets in order; ships past the last
  // target take none.
  std::size_t handed = 0;
  // The whole volley is counted before any ship fires. Counting while firing would let an early
  // projectile that is gone at once bring Ammoes to 0 and end the turn with ships still to fire.
  Ammoes = 0;
  for (ShipController* ship : EachShip()) {
    if (handed >= targets.size()) break;
    if (ship->Health() <= 0.0f || ship->IsLaunching()) continue;
    std::size_t share = ship->VolleyShare(targets.size() - handed);
    Ammoes += static_cast<int>(share);
    handed += share;
  }
  // Only what is handed out will come back: counting the left-over targets would keep the
  // volley open for ever.
  if (Ammoes == 0) {
    ReadyEnd();
    return;
  }
  // This pass repeats the conditions of the first one and has to arrive at the same shares. With 5
  // targets and shares of 3 and 2, Ammoes is 5, the first ship gets targets 0 to 2 and the second
  // 3 to 4.
  handed = 0;
  for (ShipController* ship : EachShip()) {
    if (handed >= targets.size()) break;
    if (ship->Health() <= 0.0f || ship->IsLaunching()) continue;
    std::size_t share = ship->VolleyShare(targets.size() - handed);
    if (share == 0) continue;
    volley.assign(targets.begin() + static_cast<std::ptrdiff_t>(handed),
                  targets.begin() + static_cast<std::ptrdiff_t>(handed + share));
    handed += share;
    ship->Launch(volley);
    // Raised once per firing ship, not once per volley.
    onLaunched.Invoke(this);
  }
}

// With allInTheAir set, one projectile that is gone or not yet launched makes it return false,
// leaving `landing` partly filled; without it such projectiles are skipped.
bool PlayerEntity::SortLanding(bool allInTheAir) {
  landing.clear();
  for (const auto& ref : inFlight) {
    Core::Pool::PoolObject* pooled = ref.Get();
    auto* ammo = pooled ? pooled->GetSceneObject().GetComponent<BaseAmmoController>() : nullptr;
    if (ammo && ammo->IsLaunched()) {
      landing.emplace_back(ammo);
    } else if (allInTheAir) {
      return false;
    }
  }
  // By the frame each would have arrived in; those of one frame in the order their flights
  // are updated, the scene's hierarchy order (a projectile in flight is a top-level object).
  const float frame = engine::Time::DeltaTime();
  // Pairs compare by frames left first, then by sibling index: (3, 7), (2, 9), (3, 4) land as (2,
  // 9), (3, 4), (3, 7).
  auto arrival = [frame](const engine::Ref<BaseAmmoController>& ammo) {
    return std::make_pair(ammo.Get()->FramesLeft(frame), ammo.Get()->GetSceneObject().SiblingIndex());
  };
  std::sort(landing.begin(), landing.end(), [&arrival](const auto& a, const auto& b) { return arrival(a) < arrival(b); });
  return true;
}

bool PlayerEntity::LandVolley() {
  // Every handed-out projectile is in inFlight; fewer means a ship has still to hand some out.
  if (Ammoes <= 0 || static_cast<int>(inFlight.size()) < Ammoes || !SortLanding(true)) return false;
  // Each landing gives its projectile back and shortens inFlight: the list is a copy. A
  // landing that stops the turns leaves the rest to what stopped them: a new stage waits
  // for their flights, a decided battle lands them at once (LandInFlight).
  const std::vector<engine::Ref<BaseAmmoController>> order = landing;
  for (const auto& ref : order) {
    // Asked again before every landing, because the previous one may have stopped the turns.
    // Without a turn manager the whole list lands.
    TurnManager* turns = TurnManager::Instance();
    if (turns && !turns->IsTurnsStarted()) break;
    if (BaseAmmoController* ammo = ref.Get()) ammo->LandNow();
  }
  return true;
}

void PlayerEntity::LandInFlight() {
  SortLanding(false);
  // A landing may lead back here (it sinks a ship); the copy keeps this loop's list.
  const std::vector<engine::Ref<BaseAmmoController>> order = landing;
  for (const auto& ref : order) {
    if (BaseAmmoController* ammo = ref.Get()) ammo->LandNow();
  }
}

// Passing null clears the side's own reference only; the ships keep the level they were given.
void PlayerEntity::SetSharedData(SharedData* data) {
  sharedData = data;
  if (!data) return;
  for (ShipController* ship : EachShip()) ship->SetLevel(data);
}

void PlayerEntity::HandleLaunch(ShipController*, BaseAmmoController* ammo) {
  if (!ammo) return;
  // The PoolObject is what ties a projectile to the volley: its onDestroy is the signal that
  // lowers Ammoes.
  auto* pooled = ammo->GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  if (!pooled) return;
  ammo->SetHitResolver(hitResolver);
  pooled->onDestroy.Add(this, &PlayerEntity::HandleAmmoDestroy);
  inFlight.emplace_back(pooled);
}

void PlayerEntity::HandleAmmoDestroy(Core::Pool::PoolObject* obj) {
  if (!obj) return;
  // Removed on every return, since HandleLaunch adds the handler at each launch; a reused
  // projectile would otherwise be counted down twice.
  obj->onDestroy.Remove(this, &PlayerEntity::HandleAmmoDestroy);
  // Compared by raw address, so the match does not depend on whether the reference still reads as
  // alive while its object is going away.
  auto it = std::find_if(inFlight.begin(), inFlight.end(),
                         [obj](const engine::Ref<Core::Pool::PoolObject>& r) { return r.RawUnchecked() == obj; });
  if (it != inFlight.end()) inFlight.erase(it);
  std::erase_if(inFlight, [](const engine::Ref<Core::Pool::PoolObject>& r) { return !r; });
  // With two projectiles left, the first to go takes Ammoes from 2 to 1 and returns; the second
  // reaches 0 and ends the side's actions.
  --Ammoes;
  if (Ammoes > 0) return;
  ReadyEnd();
}

void PlayerEntity::ReadyEnd() {
  isReadyEnd = true;
  onReadyEnd.Invoke(this);
}

void PlayerEntity::HandleDamage(ShipController* ship) { onShipDamaged.Invoke(this, ship); }

void PlayerEntity::HandleDestroyed(ShipController* ship) { onShipsDestroyed.Invoke(this, ship); }

// Null entries are skipped but repeats are not filtered: a ship passed twice would be listed twice
// and count double in the sums below, so callers pass each ship once.
void PlayerEntity::AddShips(const std::vector<ShipController*>& added) {
  for (ShipController* ship : added) {
    if (!ship) continue;
    ships.emplace_back(ship);
    Hook(*ship);
    // A ship joining later (bought, merged) wears the side's colours like the first ones.
    ship->InitVisual(skin.Get());
  }
}

void PlayerEntity::SetSkin(const PlayerSkinData* value) {
  skin = value;
  for (ShipController* ship : EachShip()) ship->InitVisual(value);
}

std::vector<ShipController*> PlayerEntity::LivingShips() const {
  std::vector<ShipController*> out;
  for (ShipController* ship : EachShip()) {
    if (ship->Health() > 0.0f) out.push_back(ship);
  }
  return out;
}

// Projectiles the ship has already fired stay in inFlight and still count towards the volley.
// Erasing shifts the list, so this must not be called from inside an EachShip loop.
void PlayerEntity::RemoveShip(ShipController* ship) {
  auto it = std::find_if(ships.begin(), ships.end(), [ship](const engine::Ref<ShipController>& r) { return r == ship; });
  if (it == ships.end()) return;
  ships.erase(it);
  if (ship) Unhook(*ship);
}

// The null test comes first because a reference to a deleted ship also reads null and would match.
bool PlayerEntity::IsShipOwned(const ShipController* ship) const {
  return ship && std::any_of(ships.begin(), ships.end(),
                             [ship](const engine::Ref<ShipController>& r) { return r.Get() == ship; });
}

bool PlayerEntity::IsHasAliveShips() const {
  for (ShipController* ship : EachShip()) {
    if (ship->Health() > 0.0f) return true;
  }
  return false;
}

std::vector<ShipController*> PlayerEntity::GetAvailibleShips() const {
  std::vector<ShipController*> out;
  for (ShipController* ship : EachShip()) {
    if (ship->Health() > 0.0f && !ship->IsLaunching()) out.push_back(ship);
  }
  return out;
}

// Ships that are launching are included, unlike in GetAvailibleShips and Launch, so during a
// volley this can exceed what could be fired at that moment.
int PlayerEntity::AmmoCount() const {
  int count = 0;
  for (ShipController* ship : EachShip()) {
    if (ship->Health() > 0.0f && ship->Data()) count += ship->Data()->AmmoCount();
  }
  return count;
}

// Sunk ships still count in full, but one removed from the side or gone from the scene no longer
// does, so the sum can shrink during a battle.
float PlayerEntity::StartHealth() const {
  float sum = 0.0f;
  for (ShipController* ship : EachShip()) {
    if (ship->Data()) sum += ship->Data()->Health();
  }
  return sum;
}

// Health is not clamped at zero: ships at 10 and -2 give 8.
float PlayerEntity::TotalHealth() const {
  float sum = 0.0f;
  for (ShipController* ship : EachShip()) sum += ship->Health();
  return sum;
}
