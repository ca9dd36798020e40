/*
 * Sorts pooled ship ids by the cell count of a sample copy's collider, so that later lookups by
 * deck count need only a map search and never touch the pool.
 */
#include "game/ships/ShipsManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/pool/ObjectsPool.h"
#include "framework/pool/PoolObject.h"
#include "game/field/GridScale.h"

void ShipsManager::Init() {
  PoolIDCollection* collection = shipsCollection.Get();
  if (!collection) return;
  Core::Pool::ObjectsPool* pool = Core::Pool::ObjectsPool::Instance();
  if (!pool) return;
  for (const std::string& id : collection->IDs()) {
    Core::Pool::PoolObject* copy = pool->Get(id);
    if (!copy) continue;
    // The copy is measured before it goes back to the pool. A footprint of 1 by 3 cells files the
    // id under 3, and a ship without a collider goes under 0.
    ships[MeasureDecks(copy->GetSceneObject())].push_back(id);
    pool->Realese(copy);
  }
}

int ShipsManager::MeasureDecks(const engine::SceneObject& ship) {
  const engine::Collider* collider = ship.GetComponentInChildren<engine::Collider>();
  if (!collider) return 0;
  engine::Vector2Int footprint = GridScale::GetScale(collider->WorldBounds());
  return footprint.x * footprint.y;
}

std::string ShipsManager::GetRandomShip(int decks) const {
  auto group = ships.find(decks);
  // An empty group must stop here, since the draw below needs at least one id.
  if (group == ships.end() || group->second.empty()) return {};
  const std::vector<std::string>& ids = group->second;
  // Relies on the integer Range leaving out its upper bound: with three ids, Range(0, 3) must give
  // 0, 1 or 2.
  return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

std::vector<std::string> ShipsManager::GetShips(int decks) const {
  auto group = ships.find(decks);
  return group == ships.end() ? std::vector<std::string>{} : group->second;
}

bool ShipsManager::HasShips(int decks) const { return ships.contains(decks); }
