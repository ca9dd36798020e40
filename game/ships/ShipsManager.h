#pragma once
// ShipsManager: the catalogue of ship templates grouped by their number of decks (the cells
// of their footprint on the grid).
//
// Init() measures every id of `shipsCollection`: it takes one copy from the level's pool,
// reads the footprint of the copy's collider world bounds at the shared cell size
// (GridScale::Init must have run), and gives the copy back. Each call appends every id once
// more to its group, so battle setup calls it once per level, after setting the cell size.
//
// A scene component singleton with the default options: it belongs to the level scene.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/singletons/BehaviourSingleton.h"
#include "game/records/PoolIDCollection.h"

namespace engine {
class SceneObject;
}

class ShipsManager : public Zarn::OrrinSingleton::BehaviourSingleton<ShipsManager> {
 public:
  void Init();

  // A uniformly random id of the group of `decks`; "" when there is no such group.
  std::string GetRandomShip(int decks) const;
  // A copy of the group of `decks` in catalogue order; empty when there is none.
  std::vector<std::string> GetShips(int decks) const;
  bool HasShips(int decks) const;

  // The pool ids of every ship template (set by the level).
  engine::Ref<PoolIDCollection> shipsCollection;

 private:
  // Columns times rows of the object's collider at the shared cell size; 0 without a collider.
  static int MeasureDecks(const engine::SceneObject& ship);

  std::map<int, std::vector<std::string>> ships;
};
