#pragma once
// ShipsLevel: the two questions ships and launchers ask of the running level.
//
//   WaterDisplacement(point)  the water surface's height offset at a world point, world
//                             units;
//   Fields()                  the level's sea fields (null entries are skipped by callers).
//
// The level record of the battle implements it. Each side installs its level on its ships
// (ShipController::SetLevel) as it installs the hit resolver on each projectile; a ship's
// launchers ask the ship's level. Without a level (or once it is gone) the sea is flat and
// there are no fields.
//
// The hiding of ships under fog needs no question of its own: a hidden ship is one whose
// IsVisible is false, and a covered cell is one whose IsRevealed is false.

#include <vector>

#include "engine/core/Interface.h"
#include "engine/core/Vector3.h"

class BaseFieldController;

class ShipsLevel : public engine::Interface {
 public:
  virtual float GetWaterDisplacement(engine::Vector3 point) const = 0;
  virtual std::vector<BaseFieldController*> GetFields() const = 0;
  // The first field whose inner spot holds the point, or null. This default asks
  // GetFields(); a level that can answer without making the list overrides it.
  virtual BaseFieldController* GetFieldAt(engine::Vector3 point) const;
  // The level's current stage, which a sunk ship's wreck outlives only while it lasts; this
  // default has no stages (0).
  virtual int CurrentStage() const { return 0; }

 protected:
  ~ShipsLevel() = default;
};
