/*
 * Turns touch input into ship drags and joins two ships of equal size into a bigger one.
 * HandleInput sends each touch state to its handler: the start picks a ship, the continuation
 * moves it, and the end tries the merge or sends the ship back. The dragged ship, its first spot
 * and the grab offset carry the drag from call to call, and the latter two count only while a ship
 * is held. Merging works on the record given to Init, so that call has to come first.
 */
#include "game/meta/MergeHandles.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "framework/input/TouchRaycast.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TransformData.h"
#include "game/battle/DefaultRules.h"
#include "game/records/GameSettings.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/field/GridScale.h"
#include "game/ships/PlayerData.h"
#include "game/ships/RandomSmoothShipPlacer.h"
#include "game/ships/ShipController.h"
#include "game/ships/ShipsManager.h"

namespace {

constexpr const char* kNoRecord = "MergeHandles: merge needs the level's record, its human side and rules";
constexpr const char* kNoFleet = "MergeHandles: merge needs the player's fleet record";
constexpr const char* kNoNewShip = "MergeHandles: the pool gave no merged ship";

engine::LayerMask ShipMask() {
  GameSettings* settings = GameSettings::Instance();
  // An empty mask selects no layer, so without settings the ray casts find no ship.
  return settings ? settings->ShipMask() : 0u;
}

engine::LayerMask MovePlaneMask() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->MovePlaneMask() : 0u;
}

ShipController* ShipOf(const engine::RaycastHit& hit) {
  engine::Collider* collider = hit.collider.Get();
  return collider ? collider->GetSceneObject().GetComponent<ShipController>() : nullptr;
}

bool HitPlane(engine::Vector3 screenPoint, engine::Vector3& point) {
  engine::RaycastHit hit;
  // A miss leaves the point untouched, so callers may use it only after true.
  if (!engine::Physics::Raycast(TouchRaycast::GetRay(screenPoint), hit, MovePlaneMask())) return false;
  point = hit.point;
  return true;
}

}  // namespace

// Constructor and destructor are defined here because the list of placers needs
// RandomSmoothShipPlacer as a complete type, and the header only declares it.
MergeHandles::MergeHandles() = default;
MergeHandles::~MergeHandles() = default;

void MergeHandles::Init(SharedData* sharedData) { data = sharedData; }

void MergeHandles::StartHandles() {
  EventisOrrinExtension::Subscribe(
      this, EventsInput::OnInput,
      Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& param) { HandleInput(param); }));
}

void MergeHandles::EndHandles() {
  EventisOrrinExtension::Unsubscribe(this, EventsInput::OnInput, Zarn::Eventis::EventisFullCallback{});
  // A drag cut off by the fight leaves no ship between spots.
  if (ShipController* ship = current.Get()) ship->Warp(startSpot);
  current.Reset();
}

void MergeHandles::HandleInput(Zarn::Eventis::EventisParams& param) {
  // An End that arrives while disabled is dropped as well; the ship then stays current until the
  // next Start or EndHandles puts it back.
  if (isDisabled) return;
  const InputData input = param.GetParamAs<InputData>();
  switch (input.State()) {
    case EInputState::Start: HandleStart(input); break;
    case EInputState::Continue: HandleContinue(input); break;
    case EInputState::End: HandleEnd(input); break;
    default: break;
  }
}

void MergeHandles::HandleStart(const InputData& input) {
  // A gesture whose End never came: its ship goes back before a new drag begins.
  if (ShipController* previous = current.Get()) previous->Warp(startSpot);
  // Cleared before the cast, so a touch that hits no ship leaves nothing for the following
  // Continue and End to move.
  current.Reset();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(TouchRaycast::GetRay(input.StartPoint()), hit, ShipMask())) return;
  ShipController* ship = ShipOf(hit);
  if (!ship) return;
  current = ship;
  startSpot = ship->GetTransform().Position();
  offset = engine::Vector3::Zero();
  engine::Vector3 onPlane;
  // Keeps the ship from jumping to the finger: a ship at x 5 grabbed at plane point x 4 gets
  // offset 1, and a finger at x 7 then puts it at x 8. If the ray misses the plane, the offset
  // stays zero.
  if (HitPlane(input.StartPoint(), onPlane)) offset = startSpot - onPlane;
}

void MergeHandles::HandleContinue(const InputData& input) {
  ShipController* ship = current.Get();
  if (!ship) return;
  engine::Vector3 onPlane;
  // While the finger is off the plane, the ship waits at its last place.
  if (HitPlane(input.EndPoint(), onPlane)) ship->Warp(onPlane + offset);
}

void MergeHandles::HandleEnd(const InputData& input) {
  ShipController* ship = current.Get();
  if (!ship) return;
  // Let go before the merge, which may return this ship to the pool; a later Start or EndHandles
  // would otherwise warp a pooled ship.
  current.Reset();
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(TouchRaycast::GetRay(input.EndPoint()), ShipMask());
  // Hits are counted per collider, not per ship. A single hit has no partner to merge with, and
  // three or more, such as a pile of ships, do not name one clear pair, so both cases fall through
  // to the warp back.
  if (hits.size() == 2) {
    ShipController* shipA = ShipOf(hits[0]);
    ShipController* shipB = ShipOf(hits[1]);
    if (ValidateShips(shipA, shipB) && Merge(*shipA, *shipB)) return;
  }
  ship->Warp(startSpot);
}

bool MergeHandles::ValidateShips(ShipController* shipA, ShipController* shipB) const {
  // The same ship twice (two colliders on one hull) would go back to the pool twice.
  if (!shipA || !shipB || shipA == shipB) return false;
  // Only the player's own ships merge: an enemy ship given back to the pool would stay in
  // its side's list.
  if (PlayerEntity* human = data ? data->HumanPlayer() : nullptr) {
    // Without a human side this test is skipped, and Merge then refuses for the same lack.
    if (!human->IsShipOwned(shipA) || !human->IsShipOwned(shipB)) return false;
  }
  const int decks = DecksOf(*shipA);
  if (decks != DecksOf(*shipB)) return false;
  ShipsManager* catalogue = ShipsManager::Instance();
  // Two ships of 2 decks need a kind with 3. Ships of the largest size find none, so they are
  // turned down here, before anything is taken away.
  return catalogue && catalogue->HasShips(decks + 1);
}

int MergeHandles::DecksOf(ShipController& ship) {
  if (auto* scale = ship.GetSceneObject().GetComponentInChildren<GridScale>(true)) {
    const engine::Vector2Int footprint = scale->GetScale();
    // A footprint of 3 by 1 gives 3 decks; a product of zero falls through to the collider's
    // measure.
    if (footprint.x * footprint.y > 0) return footprint.x * footprint.y;
  }
  const engine::Collider* collider = ship.GetSceneObject().GetComponentInChildren<engine::Collider>();
  if (!collider) return 0;
  const engine::Vector2Int footprint = GridScale::GetScale(collider->WorldBounds());
  return footprint.x * footprint.y;
}

PlayerData* MergeHandles::Fleet() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? engine::AssetDatabase::Find<PlayerData>(settings->PlayerDataName()) : nullptr;
}

bool MergeHandles::Merge(ShipController& shipA, ShipController& shipB) {
  PlayerEntity* human = data ? data->HumanPlayer() : nullptr;
  DefaultRules* rules = data ? data->GameRules() : nullptr;
  PlayerData* fleet = Fleet();
  Core::Pool::ObjectsPool* pool = Core::Pool::ObjectsPool::Instance();
  ShipsManager* catalogue = ShipsManager::Instance();
  // Every part is checked before the first change, so false tells HandleEnd that both ships are
  // still in play and the dragged one can go back.
  if (!human || !rules || !pool || !catalogue) {
    engine::Log::Error(kNoRecord);
    return false;
  }
  if (!fleet) {
    engine::Log::Error(kNoFleet);
    return false;
  }
  // Position and deck count are read now, while both ships are still on the field; further down
  // they return to the pool.
  const engine::Vector3 position = shipB.GetTransform().Position();
  const int decks = DecksOf(shipA);
  human->RemoveShip(&shipA);
  human->RemoveShip(&shipB);
  auto* poolA = shipA.GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  auto* poolB = shipB.GetSceneObject().GetComponent<Core::Pool::PoolObject>();
  const std::string newID = catalogue->GetRandomShip(decks + 1);
  // The record goes from the old fleet to the merged one in one write.
  std::vector<std::string> ids = fleet->Ships();
  for (const Core::Pool::PoolObject* gone : {poolA, poolB}) {
    auto it = std::find(ids.begin(), ids.end(), gone ? gone->ID() : std::string{});
    // Erases one entry per ship: with three equal ids in the record, merging two of those ships
    // leaves the third id in place. An id that is not found changes nothing.
    if (it != ids.end()) ids.erase(it);
  }
  ids.push_back(newID);
  fleet->StoreShips(ids);
  // The ids were read from the pool objects above, so the release comes only after the record is
  // stored.
  if (poolA) pool->Realese(poolA);
  if (poolB) pool->Realese(poolB);
  ShipController* merged = pool->GetAs<ShipController>(newID, Core::Pool::TransformData(position), nullptr, true);
  if (!merged) {
    engine::Log::Error(kNoNewShip);
    // Still true, because the old ships are already in the pool and the record is written; false
    // would make HandleEnd warp a released ship.
    return true;
  }
  placers.push_back(std::make_unique<RandomSmoothShipPlacer>(rules->SpotValidator(), true));
  placers.back()->PlaceShips(human->Field(), std::vector<ShipController*>{merged});
  human->AddShips({merged});
  return true;
}
