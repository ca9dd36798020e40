#pragma once
// DefaultRules: runs one level's battle from the start request to the decision: opens the
// fleet-building phase (merging and shop), starts the fight, has both sides place their
// ships, runs the turns with the human side first, resolves where projectiles land,
// advances through the stages and decides win or lose once. Its timed routines run on a
// "RULES_SERVICE" object of the level scene.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/battle/BaseRules.h"

class DummyBehaviour;
class PlayerEntity;
class ShipController;

class DefaultRules : public BaseRules {
 public:
  void Init(SharedData* sharedData) override;
  void InvokeStart() override;

  void HandleFight();
  engine::Routine PlaceShips();
  void HandleCoinResult(bool result);
  void HandleShipDestroy(PlayerEntity* player, ShipController* ship);
  void InvokeEnd(bool result);

  // Resolves one landing at a world point: true when a ship there took the hit.
  bool ValidateHit(engine::Vector3 target);
  // The ship on the cell at the point, or null.
  ShipController* GetHitTarget(engine::Vector3 target);
  // Whether the ship at its current placement keeps the clearance from every other ship.
  bool ValidateShipSpot(ShipController* ship);

 private:
  engine::Ref<DummyBehaviour> service;
  bool endResolved = false;
};
