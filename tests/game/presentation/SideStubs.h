#pragma once
// Stand-ins for a side's collaborators in the presentation tests: a placer that places the
// ships it is given where they stand (and no ships by name), and rules that start nothing.

#include <string>
#include <vector>

#include "game/battle/BaseRules.h"
#include "game/ships/IShipPlacer.h"

namespace presentation_test {

class InstantPlacer : public IShipPlacer {
 public:
  std::vector<ShipController*> PlaceShips(BaseFieldController*, const std::vector<std::string>&) override { return {}; }
  void PlaceShips(BaseFieldController*, const std::vector<ShipController*>& ships) override { onShipsPlaced.Invoke(ships); }
};

class IdleRules : public BaseRules {
 public:
  void InvokeStart() override {}
};

}  // namespace presentation_test
