#pragma once
// ShipsLevel: the two questions ships and launchers ask of the running level.
//
//   WaterDisplacement(point)  the water surface's height offset at a world point, world
//                             units;
//   Fields()                  the level's sea fields (null entries are skipped by callers).
//
// The level record of the battle implements it and makes itself the current level when it
// is made (SetCurrent). Without a current level (or once it is gone) the sea is flat and
// there are no fields. A test puts its own level in place for a scope with Override, which
// restores the previous one when it ends.
//
// The hiding of ships under fog needs no question of its own: a hidden ship is one whose
// IsVisible is false, and a covered cell is one whose IsRevealed is false.

#include <vector>

#include "engine/core/Interface.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class BaseFieldController;

class ShipsLevel : public engine::Interface {
 public:
  virtual float GetWaterDisplacement(engine::Vector3 point) const = 0;
  virtual std::vector<BaseFieldController*> GetFields() const = 0;
  // The first field whose inner spot holds the point, or null. This default asks
  // GetFields(); a level that can answer without making the list overrides it.
  virtual BaseFieldController* GetFieldAt(engine::Vector3 point) const;

  // The questions asked of the current level.
  static float WaterDisplacement(engine::Vector3 point);
  static std::vector<BaseFieldController*> Fields();
  static BaseFieldController* FieldAt(engine::Vector3 point);

  static ShipsLevel* Current();
  static void SetCurrent(engine::Ref<ShipsLevel> level);

  // Makes `level` current until the override ends; the previous level comes back then.
  class Override {
   public:
    explicit Override(ShipsLevel& level);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    engine::Ref<ShipsLevel> previous;
  };

 protected:
  ~ShipsLevel() = default;
};
