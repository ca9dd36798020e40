#pragma once
// One projectile kind's values. How speed is applied depends on the projectile kind (world
// units per second along the flight, for every kind the game has).
//   {"type": "AmmoData", "name": "Ball", "speed": 12}

#include "engine/assets/Asset.h"

class AmmoData : public engine::Asset {
 public:
  float Speed() const { return speed; }

  void Read(engine::ContentReader& reader) override;

  float speed = 1.0f;  // 1..1000
};
