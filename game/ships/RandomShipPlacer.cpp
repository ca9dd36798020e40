/*
 * Takes ships from the pool and throws them at random cells until the validator accepts the whole
 * fleet or the attempts run out. Both PlaceShips overloads lead to PlaceShipsProcess, whose Search
 * repeats RunAttempt, where GetSpot draws and Accepts judges. The result lives in the ships' own
 * poses and active flags, so a spot is applied before it is judged. Large ships go first, while
 * there is still room.
 */
#include "game/ships/RandomShipPlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/ObjectsPool.h"
#include "game/field/BaseFieldController.h"
#include "game/field/GridScale.h"
#include "game/ships/ShipController.h"

namespace {

// Whether the ship lies across the grid (a heading of 90 or 270 degrees, give or take).
bool LiesAcross(const ShipController& ship) {
  const long quarter = std::lround(ship.GetTransform().EulerAngles().y / 90.0f);
  return quarter % 2 != 0;
}

}  // namespace

RandomShipPlacer::RandomShipPlacer(SpotValidator validator) : validator(std::move(validator)) {}

std::vector<ShipController*> RandomShipPlacer::TakeShips(const std::vector<std::string>& ids) {
  std::vector<ShipController*> ships;
  Core::Pool::ObjectsPool* pool = Core::Pool::ObjectsPool::Instance();
  if (!pool) return ships;
  ships.reserve(ids.size());
  for (const std::string& id : ids) {
    // An id that yields no ship is skipped, so the result can be shorter than ids and indexes need
    // not match.
    if (ShipController* ship = pool->GetAs<ShipController>(id)) ships.push_back(ship);
  }
  return ships;
}

std::vector<ShipController*> RandomShipPlacer::PlaceShips(BaseFieldController* field,
                                                          const std::vector<std::string>& ids) {
  std::vector<ShipController*> ships = TakeShips(ids);
  // A virtual call, so a derived placer's process runs here. The returned list keeps the id order,
  // unlike the sorted one the event carries.
  PlaceShips(field, ships);
  return ships;
}

void RandomShipPlacer::PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) {
  if (!field) {
    engine::Log::Error(kNoField);
    return;
  }
  field->StartRoutine(PlaceShipsProcess(field, ships, true));
}

engine::Routine RandomShipPlacer::PlaceShipsProcess(BaseFieldController* field, std::vector<ShipController*> ships,
                                                    bool invokeEnd) {
  engine::Ref<RandomShipPlacer> self(this);
  std::vector<engine::Ref<ShipController>> sorted;
  for (ShipController* ship : Search(*field, ships)) sorted.emplace_back(ship);
  co_await engine::NextFrame{};
  // Ships and placer can both be destroyed during the wait: self is tested before the member
  // placedList is touched, and dead ships drop out of the list below.
  if (!invokeEnd || !self) co_return;
  placedList.clear();
  for (const auto& ship : sorted) {
    if (ship) placedList.push_back(ship.Get());
  }
  InvokePlaced(placedList);
}

Spot RandomShipPlacer::GetSpot(const BaseFieldController& field, engine::Vector2Int size) const {
  const int k = engine::Random::Range(0, 5);
  // An odd k swaps the sides: a footprint of 1 column by 4 rows with k = 1 covers 4 by 1, so on a
  // 10 by 10 field the column is drawn from 0 to 6 and the row from 0 to 9.
  const engine::Vector2Int footprint = (k % 2 == 1) ? engine::Vector2Int{size.y, size.x} : size;
  const engine::Vector2Int grid = field.Size();
  const int column = engine::Random::Range(0, grid.x - footprint.x + 1);
  const int row = engine::Random::Range(0, grid.y - footprint.y + 1);
  engine::Vector3 sum{};
  int count = 0;
  for (int x = column; x < column + footprint.x; ++x) {
    for (int z = row; z < row + footprint.y; ++z) {
      // A footprint wider than the field reaches past the grid: only the cells inside count.
      if (const BaseNode* node = field.GetNode(x, z)) {
        sum = sum + node->Position();
        ++count;
      }
    }
  }
  const engine::Vector3 position = count > 0 ? sum / static_cast<float>(count) : field.GetTransform().Position();
  return Spot(position, engine::Vector3{0.0f, 90.0f * static_cast<float>(k), 0.0f});
}

engine::Vector2Int RandomShipPlacer::FootprintOf(ShipController& ship) {
  if (auto* scale = ship.GetSceneObject().GetComponentInChildren<GridScale>(true)) {
    const engine::Vector2Int measured = scale->GetScale();
    if (measured.x > 0 && measured.y > 0) return measured;
  }
  if (engine::Collider* collider = ship.Collider()) {
    // The world box of a ship lying across has its columns and rows swapped.
    const engine::Vector2Int measured = GridScale::GetScale(collider->WorldBounds());
    // GetSpot does its own turning and needs the unturned size: a 4 by 1 box on a ship heading 90
    // degrees is returned as 1 by 4.
    if (measured.x > 0 && measured.y > 0) return LiesAcross(ship) ? engine::Vector2Int{measured.y, measured.x} : measured;
  }
  return {1, 1};
}

int RandomShipPlacer::DecksOf(ShipController& ship) {
  const engine::Vector2Int footprint = FootprintOf(ship);
  return footprint.x * footprint.y;
}

std::vector<ShipController*> RandomShipPlacer::Search(const BaseFieldController& field,
                                                      const std::vector<ShipController*>& ships) const {
  std::vector<ShipController*> sorted;
  for (ShipController* ship : ships) {
    if (ship) sorted.push_back(ship);
  }
  // A stable insertion sort: a fleet is a handful of ships, and std::stable_sort would take
  // a temporary buffer from the heap at every placing.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    ShipController* ship = sorted[i];
    const int decks = DecksOf(*ship);
    std::size_t j = i;
    for (; j > 0 && DecksOf(*sorted[j - 1]) < decks; --j) sorted[j] = sorted[j - 1];
    sorted[j] = ship;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (RunAttempt(field, sorted, attempt)) break;
  }
  return sorted;
}

bool RandomShipPlacer::Accepts(ShipController* ship) const { return !validator || validator(ship); }

bool RandomShipPlacer::RunAttempt(const BaseFieldController& field, const std::vector<ShipController*>& ships,
                                  int attempt) const {
  // The whole fleet is switched off first, so that a ship is judged only against those already
  // placed in this attempt.
  for (ShipController* ship : ships) ship->GetSceneObject().SetActive(false);
  const bool goesOn = attempt == kReportAttempt || attempt == kAttempts - 1;
  bool overBudget = false;
  int tries = 0;
  for (ShipController* ship : ships) {
    engine::SceneObject& object = ship->GetSceneObject();
    object.SetActive(true);
    const engine::Vector2Int footprint = FootprintOf(*ship);
    do {
      ++tries;
      GetSpot(field, footprint).Apply(object);
      // Physics must take over the new pose before Accepts, or a validator that queries colliders
      // would judge the previous draw.
      engine::Physics::SyncTransforms();
    } while (tries < kMaxTries && !Accepts(ship));
    // The count runs across the ships of an attempt and is tested after a ship's draws end. With
    // 60 draws for the first ship and 40 for the second, the attempt is dropped even if the last
    // draw was accepted.
    if (tries >= kTriesBudget) {
      overBudget = true;
      if (!goesOn) return false;
      if (attempt == kReportAttempt) engine::Log::Error(kNoSpot, ship);
    }
  }
  return !overBudget;
}
