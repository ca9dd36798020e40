#pragma once
// RandomSmoothShipPlacer: finds spots like RandomShipPlacer, then lets the ships sail there
// from where they stood instead of jumping. PlaceShips(field, ships) deactivates every ship
// and stores its current Spot; its routine (hosted by the field object) runs the search,
// puts each ship back on its stored spot, sends it sailing (ShipController::SetSpot) to the
// spot found, and raises onShipsPlaced, with the ships in the caller's order, once every
// ship has reached its spot (checked once per frame; a ship gone, deactivated or sunk
// meanwhile counts as arrived). Each ship may sail for its ShipController::SailingTimeLimit (game
// seconds, from when it was sent); a ship still sailing after that is put on its spot
// (ShipController::SnapToSpot) with the warning kLateShip, so that placing always ends.
//
// PlaceShips(field, ids) first lines the new ships up just outside the field: along x from
// the field's left to its right edge, beyond the far edge facing back (inversePlacing) or
// before the near edge facing in; a lone ship stands at the middle of the edge.

#include <vector>

#include "engine/core/Ref.h"
#include "game/ships/RandomShipPlacer.h"

class RandomSmoothShipPlacer : public RandomShipPlacer {
 public:
  static constexpr const char* kLateShip = "RandomSmoothShipPlacer: a ship did not reach its spot in time and was put on it";

  RandomSmoothShipPlacer(SpotValidator validator, bool inversePlacing)
      : RandomShipPlacer(std::move(validator)), inversePlacing(inversePlacing) {}

  std::vector<ShipController*> PlaceShips(BaseFieldController* field, const std::vector<std::string>& ships) override;
  void PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) override;
  engine::Routine PlaceShipsProcess(BaseFieldController* field, std::vector<ShipController*> ships,
                                    bool invokeEnd = true) override;

  bool InversePlacing() const { return inversePlacing; }
  // Spots stored by PlaceShips(field, ships) and not yet consumed by its routine.
  const std::vector<Spot>& Stored() const { return stored; }

 private:
  // A ship sent sailing, and the game time by which it must be on its spot.
  struct Sail {
    engine::Ref<ShipController> ship;
    float deadline = 0.0f;
  };

  std::vector<ShipController*> present;  // PlaceShips' list; its routine takes a copy

  static bool IsStillSailing(const ShipController* ship);
  static bool AllArrived(const std::vector<Sail>& sails);
  static void PutLateShipsOnSpot(const std::vector<Sail>& sails);
  void LineUp(const BaseFieldController& field, const std::vector<ShipController*>& ships) const;

  std::vector<Spot> stored;
  bool inversePlacing;
};
