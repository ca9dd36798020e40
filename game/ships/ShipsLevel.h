#pragma once
// ShipsLevel: the two questions ships and launchers ask of the running level, behind
// replaceable functions so that they can be answered without a whole battle.
//
//   WaterDisplacement(point)  the water surface's height offset at a world point, world
//                             units: the level environment's, 0 without a level or an
//                             environment (flat sea).
//   Fields()                  the level's sea fields (null entries are skipped by callers);
//                             empty without a level.
//
// Setting `waterDisplacement` or `fields` replaces the level's answer until it is reset to
// an empty function (tests do this). The hiding of ships under fog needs no question of its
// own: a hidden ship is one whose IsVisible is false, and a covered cell is one whose
// IsRevealed is false (the fog keeps both up to date).

#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

class BaseFieldController;

class ShipsLevel {
 public:
  ShipsLevel() = delete;

  static float WaterDisplacement(engine::Vector3 point);
  static std::vector<BaseFieldController*> Fields();

  static inline std::function<float(engine::Vector3)> waterDisplacement;
  static inline std::function<std::vector<BaseFieldController*>()> fields;
};
