#pragma once
// MergeHandles: the fleet-building drag of the player's own ships. A ship dragged on the
// invisible drag plane and dropped on another ship of the same deck count merges with it
// into one random ship kind with one deck more; any other drop puts it back where the drag
// began. A component singleton of the level scene with the default options.
//
// Call order: the fleet phase (FleetPhase) calls Init(data) once per level when the record
// is announced; the rules, through that phase, call StartHandles()
// when the fleet-building phase opens and EndHandles() when the fight starts. In between,
// every "ON_INPUT" (an InputData) goes to HandleInput, which runs the whole merge inside
// the delivery of the touch's End.
//
// A merge, for the first (A) and second (B) ship hit under the lifted finger: both leave
// the human side, the fleet record loses their ids (A's first) and gains a ship of
// GetRandomShip(decks + 1) at its end in one write, both go back to the pool, and the new
// ship is taken from the pool at B's position and sent sailing to a free spot of the human
// field by a smooth placer (which this component keeps for the rest of the level), then
// appended to the human side.
//
// Ray casts go from the main camera through screen points, with unlimited length, against
// GameSettings' ship mask (ships) and move-plane mask (the drag plane).

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/events/EventisParams.h"
#include "framework/singletons/BehaviourSingleton.h"

class InputData;
class PlayerData;
class RandomSmoothShipPlacer;
class SharedData;
class ShipController;

class MergeHandles : public Zarn::OrrinSingleton::BehaviourSingleton<MergeHandles> {
 public:
  MergeHandles();
  ~MergeHandles() override;

  // Stores the level's record (held weakly; merges need it alive).
  void Init(SharedData* sharedData);
  // Subscribes HandleInput to "ON_INPUT" (an ordinary subscription).
  void StartHandles();
  // Unsubscribes it.
  void EndHandles();
  void HandleInput(Zarn::Eventis::EventisParams& param);

  // True when both ships have the same deck count d and the catalogue has kinds of d + 1.
  bool ValidateShips(ShipController* shipA, ShipController* shipB) const;

  // When true, every input is ignored (a drag in progress stays where it is).
  bool IsDisabled() const { return isDisabled; }
  void SetIsDisabled(bool value) { isDisabled = value; }

  // The ship being dragged, or null.
  ShipController* Current() const { return current.Get(); }

  // Columns times rows of the ship's footprint: its GridScale's measure, else (a GridScale
  // without a target measures nothing) its collider's world bounds, as the catalogue
  // measures its kinds; 0 without either.
  static int DecksOf(ShipController& ship);

 private:
  void HandleStart(const InputData& input);
  void HandleContinue(const InputData& input);
  void HandleEnd(const InputData& input);
  // False, with an error line and nothing changed, when a part the merge needs is missing.
  bool Merge(ShipController& shipA, ShipController& shipB);
  static PlayerData* Fleet();

  engine::Ref<SharedData> data;  // the level's record, owned by the level controller
  engine::Ref<ShipController> current;
  engine::Vector3 startSpot;
  engine::Vector3 offset;
  bool isDisabled = false;
  // Placers of merged ships: their routines run on the field for as long as the ships sail.
  std::vector<std::unique_ptr<RandomSmoothShipPlacer>> placers;
};
