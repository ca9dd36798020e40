#pragma once
// IHitResolver: answers where a projectile lands. The battle's rules implement it; the side
// that fires a projectile installs its level's resolver on that projectile, so a projectile
// asks only the level it was fired in.

#include "engine/core/Interface.h"
#include "engine/core/Vector3.h"

class IHitResolver : public engine::Interface {
 public:
  // Whether a ship at the world point took the hit (the resolver deals the damage).
  virtual bool ValidateHit(engine::Vector3 target) = 0;

 protected:
  ~IHitResolver() = default;
};
