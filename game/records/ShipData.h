#pragma once
// One ship kind's battle values (defaults are a new kind's; allowed ranges, inclusive, after
// each field).
//   {"type": "ShipData", "name": "Boat", "health": 2, "ammoCount": 1, "launchDelay": 0.3, "launchShift": 0.1}

#include "engine/assets/Asset.h"

class ShipData : public engine::Asset {
 public:
  float Health() const { return health; }
  int AmmoCount() const { return ammoCount; }
  float LaunchDelay() const { return launchDelay; }
  float LaunchShift() const { return launchShift; }

  void Read(engine::ContentReader& reader) override;

  float health = 1.0f;       // hits to sink (every hit takes 1), 1..1000
  int ammoCount = 1;         // shots per turn, 1..20
  float launchDelay = 0.3f;  // seconds a launcher rests after firing, 0..10
  float launchShift = 0.1f;  // longest random wait in seconds before a launcher fires, 0..10
};
