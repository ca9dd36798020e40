#pragma once
// RandomShipPlacer: puts ships at random grid spots with random quarter-turn headings, keeping
// each ship clear of the others as the spot validator judges it.
//
// The search (PlaceShipsProcess) runs as a routine hosted by the field object: its first
// step, the whole search, runs inside the PlaceShips call; one frame later onShipsPlaced is
// raised with the ships sorted by deck count, largest first. The routine stops with the
// field object; it holds the placer through a Ref and only skips the event when the placer
// has been destroyed meanwhile.
//
// Search: up to kAttempts attempts. An attempt deactivates every ship, then activates and
// places them one after the other, drawing spots until the validator accepts one or the
// attempt has used kMaxTries draws (later ships of that attempt then get one unjudged draw
// each). An attempt whose draws reach kTriesBudget is abandoned, except attempt
// kReportAttempt, which logs kNoSpot for every ship after which the budget is spent and
// goes on, and the last attempt, which goes on silently so that no ship is left inactive.
//
// The spot validator says whether a ship at its current placement keeps its clearance from
// every other active ship: the level rules' check for the game (handed in by battle setup),
// any function in tests. It is called only during PlaceShips.

#include <string>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2Int.h"
#include "game/ships/IShipPlacer.h"
#include "game/ships/Spot.h"

class RandomShipPlacer : public IShipPlacer {
 public:
  using SpotValidator = engine::Function<bool(ShipController*)>;

  static constexpr const char* kNoSpot = "Cant found free spot for ship!";
  static constexpr const char* kNoField = "RandomShipPlacer: no field to place ships on";
  static constexpr int kAttempts = 100;
  static constexpr int kTriesBudget = 100;
  static constexpr int kMaxTries = 300;
  static constexpr int kReportAttempt = 10;

  explicit RandomShipPlacer(SpotValidator validator);
  ~RandomShipPlacer() override = default;

  std::vector<ShipController*> PlaceShips(BaseFieldController* field, const std::vector<std::string>& ships) override;
  void PlaceShips(BaseFieldController* field, const std::vector<ShipController*>& ships) override;
  virtual engine::Routine PlaceShipsProcess(BaseFieldController* field, std::vector<ShipController*> ships,
                                            bool invokeEnd = true);
  // A random spot for a footprint of size.x columns by size.y rows (unturned): the centre of
  // the covered cells and a heading of 90 * k degrees, k uniform in 0..4.
  virtual Spot GetSpot(const BaseFieldController& field, engine::Vector2Int size) const;

  void InvokePlaced(const std::vector<ShipController*>& ships) { onShipsPlaced.Invoke(ships); }

  // The unturned footprint of a ship (its GridScale, else its collider's box measured
  // whatever quarter turn it stands at, else one cell), and its deck count.
  static engine::Vector2Int FootprintOf(ShipController& ship);
  static int DecksOf(ShipController& ship);

 protected:
  // Takes one ship per id from the pool (no pose, no parent, active).
  static std::vector<ShipController*> TakeShips(const std::vector<std::string>& ids);
  // Runs the whole search; returns the ships sorted by deck count, largest first.
  std::vector<ShipController*> Search(const BaseFieldController& field, const std::vector<ShipController*>& ships) const;

  // The list a finished placing hands to onShipsPlaced, filled just before and kept for its
  // capacity; a placing only finishes on a later frame, never inside a listener.
  std::vector<ShipController*> placedList;

 private:
  // Without a validator every spot is accepted.
  bool Accepts(ShipController* ship) const;
  bool RunAttempt(const BaseFieldController& field, const std::vector<ShipController*>& ships, int attempt) const;

  SpotValidator validator;
};
