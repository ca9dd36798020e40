#pragma once
// DefaultRules: runs one level's battle from the start request to the decision: opens the
// fleet-building phase (merging and shop), starts the fight, has both sides place their
// ships, runs the turns with the human side first, resolves where projectiles land,
// advances through the stages and decides win or lose once. Its timed routines run on a
// "RULES_SERVICE" object of the level scene.
//
// A stage change (an enemy fleet before the last sunk) stops the turn loop at once, waits
// until the turn in progress is over (its last projectiles have landed: they land on the
// field the human fleet moves to next) and the sunk fleet's wrecks have gone down, then
// advances the stage and places both sides' living ships; the
// next stage's first turn starts when both are placed, as at the fight's start. No turn runs
// while a side is placing.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/battle/BaseRules.h"
#include "game/battle/IFleetPhase.h"
#include "game/ships/IHitResolver.h"
#include "game/ships/RandomShipPlacer.h"

class DummyBehaviour;
class PlayerEntity;
class ShipController;

class DefaultRules : public BaseRules, public IHitResolver {
 public:
  const engine::Object& OwnerObject() const override { return *this; }

  // The level's fleet-building phase, registered by the meta layer; without one the fight
  // starts only when HandleFight is called.
  void SetFleetPhase(engine::Ref<IFleetPhase> phase) { fleetPhase = phase; }
  IFleetPhase* FleetPhase() const { return fleetPhase.Get(); }

  void Init(SharedData* sharedData) override;
  void InvokeStart() override;

  void HandleFight();
  engine::Routine PlaceShips();
  // The stage change after an enemy fleet before the last was sunk.
  engine::Routine NextStage();
  // Whether some side's turn is still running (its volley in flight or its end pending).
  bool IsTurnInProgress() const;
  // Whether a ship of some side is still going down.
  bool IsSinkingInProgress() const;
  void HandleCoinResult(bool result);
  void HandleShipDestroy(PlayerEntity* player, ShipController* ship);
  void InvokeEnd(bool result);

  // Resolves one landing at a world point: true when a ship afloat there took the hit (a
  // wreck's cell is a miss).
  bool ValidateHit(engine::Vector3 target) override;
  // The ship on the cell at the point, or null.
  ShipController* GetHitTarget(engine::Vector3 target);
  // Whether the ship at its current placement keeps the clearance from every other ship:
  // measured between the whole cells the ships stand on (their footprints), never between
  // hulls, so with a clearance above 0 no two ships stand on neighbouring cells, diagonals
  // included (the ring of misses around a wreck then never covers another ship).
  bool ValidateShipSpot(ShipController* ship);
  // ValidateShipSpot for placers; judges nothing (rejects) once the rules are gone.
  RandomShipPlacer::SpotValidator SpotValidator();

 private:
  engine::Ref<DummyBehaviour> service;
  engine::Ref<IFleetPhase> fleetPhase;
  std::vector<engine::Ref<engine::Collider>> overlaps;  // the last box query's, kept for its capacity
  bool endResolved = false;
};
