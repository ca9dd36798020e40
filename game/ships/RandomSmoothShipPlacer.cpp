/*
 * Lets the base search find the spots, then rewinds the ships to where they started and sends them
 * sailing. PlaceShips fills stored, paired with the ship list by index, and the routine uses it up
 * in its first step, still inside that call. From then on the local sails list alone drives the
 * waiting.
 */
#include "game/ships/RandomSmoothShipPlacer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/records/FieldData.h"
#include "game/field/BaseFieldController.h"
#include "game/ships/ShipController.h"

std::vector<ShipController*> RandomSmoothShipPlacer::PlaceShips(BaseFieldController* field,
                                                                const std::vector<std::string>& ids) {
  std::vector<ShipController*> ships = TakeShips(ids);
  // Must come before PlaceShips, which records the current poses as the starting points of the
  // sail.
  if (field) LineUp(*field, ships);
  PlaceShips(field, ships);
  return ships;
}

void RandomSmoothShipPlacer::LineUp(const BaseFieldController& field, const std::vector<ShipController*>& ships) const {
  const engine::Bounds& bounds = field.Bounds();
  const float cellDepth = field.Data() ? field.Data()->CellSize().y : 0.0f;
  const std::size_t n = ships.size();
  for (std::size_t i = 0; i < n; ++i) {
    ShipController* ship = ships[i];
    // Three ships get 0, 0.5 and 1; the lone ship's case also avoids dividing by zero.
    const float fraction = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    const float shipDepth = ship->Collider() ? ship->Collider()->WorldBounds().Size().z : 0.0f;
    const float gap = shipDepth + cellDepth;
    const engine::Vector3 position{bounds.Min().x + (bounds.Max().x - bounds.Min().x) * fraction,
                                   field.GetTransform().Position().y,
                                   inversePlacing ? bounds.Max().z + gap : bounds.Min().z - gap};
    Spot(position, engine::Vector3{0.0f, inversePlacing ? 180.0f : 0.0f, 0.0f}).Apply(ship->GetSceneObject());
  }
}

void RandomSmoothShipPlacer::PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) {
  if (!field) {
    engine::Log::Error(kNoField);
    return;
  }
  present.clear();
  for (ShipController* ship : ships) {
    // Nulls are dropped here so that stored and the routine's ship list keep matching indexes.
    if (ship) present.push_back(ship);
  }
  stored.clear();
  for (ShipController* ship : present) {
    ship->GetSceneObject().SetActive(false);
    stored.emplace_back(ship->GetSceneObject());
  }
  field->StartRoutine(PlaceShipsProcess(field, present, true));
}

engine::Routine RandomSmoothShipPlacer::PlaceShipsProcess(BaseFieldController* field, std::vector<ShipController*> ships,
                                                          bool invokeEnd) {
  engine::Ref<RandomShipPlacer> self(this);
  // The search finishes before StartRoutine returns, so the poses read below are the spots found.
  // Passing false leaves the event to this routine.
  field->StartRoutine(RandomShipPlacer::PlaceShipsProcess(field, ships, false));
  std::vector<Sail> sails;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    ShipController* ship = ships[i];
    if (!ship) continue;
    const Spot found(ship->GetSceneObject());
    if (i < stored.size()) stored[i].Apply(ship->GetSceneObject());
    ship->SetSpot(found);
    // The limit is measured from the ship's current position, so the starting pose must be back by
    // now. For 20 units at speed 5 and 90 degrees per second it is 8 + 6 + 2 = 16 seconds.
    sails.push_back({engine::Ref<ShipController>(ship), engine::Time::GameTime() + ship->SailingTimeLimit(found)});
  }
  stored.clear();
  do {
    co_await engine::NextFrame{};
    // Runs before the arrival check, so a ship snapped now counts as arrived in this same frame.
    // The loop touches no members and survives the placer's destruction.
    PutLateShipsOnSpot(sails);
  } while (!AllArrived(sails));
  if (!invokeEnd || !self) co_return;
  placedList.clear();
  for (const Sail& sail : sails) {
    if (sail.ship) placedList.push_back(sail.ship.Get());
  }
  InvokePlaced(placedList);
}

// A ship destroyed, deactivated (back in the pool) or sunk meanwhile is no longer waited for.
bool RandomSmoothShipPlacer::IsStillSailing(const ShipController* ship) {
  return ship && ship->GetSceneObject().ActiveInHierarchy() && ship->Health() > 0.0f && !ship->IsSpotReached();
}

bool RandomSmoothShipPlacer::AllArrived(const std::vector<Sail>& sails) {
  for (const Sail& sail : sails) {
    if (IsStillSailing(sail.ship.Get())) return false;
  }
  return true;
}

void RandomSmoothShipPlacer::PutLateShipsOnSpot(const std::vector<Sail>& sails) {
  const float now = engine::Time::GameTime();
  for (const Sail& sail : sails) {
    ShipController* ship = sail.ship.Get();
    if (now < sail.deadline || !IsStillSailing(ship)) continue;
    engine::Log::Warning(kLateShip, ship);
    ship->SnapToSpot();
  }
}
