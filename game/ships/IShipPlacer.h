#pragma once
// IShipPlacer: puts ships on a sea field at free spots. A placement ends, one or more
// frames after the call, with onShipsPlaced carrying the placed ships (valid for the call).
// PlaceShips(field, ships) raises it once per call. A placer is an engine object: routines
// that outlive it hold it through a Ref and skip their ending once it is gone.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

class BaseFieldController;
class ShipController;

class IShipPlacer : public engine::Object {
 public:

  engine::Event<const std::vector<ShipController*>&> onShipsPlaced;

  // Takes one ship per pool id from the pool, in id order, and places them; returns them
  // (null entries for ids the pool refused are left out).
  virtual std::vector<ShipController*> PlaceShips(BaseFieldController* field, const std::vector<std::string>& ships) = 0;
  // Places existing ships.
  virtual void PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) = 0;

 protected:
  IShipPlacer() = default;
};
