#pragma once
// SharedDataGenerator: turns a level's settings into a ready battle, synchronously: the
// environment, the opponent character and the weather from the pool at their spots, one sea
// field per side in a row behind the fields spot, every side's ships spawned and spread over
// its field (placement completes over the following frames), the sides with their placers
// and skins, the rules, the turn manager's order and delays. Every side
// gets the rules as the hit resolver of the projectiles it fires, and the record as its
// ships' level. The result is the level's record; the merge handling receives it when it is
// announced (FleetPhase).

#include <memory>

class IDEnvironmentSpot;
class IDFieldsSpot;
class IDWheatherSpot;
class LevelSettings;
class SharedData;

class SharedDataGenerator {
 public:
  static std::shared_ptr<SharedData> Generate(IDFieldsSpot& fieldSpot, IDEnvironmentSpot& envSpot,
                                              IDWheatherSpot& weatherSpot, const LevelSettings& settings);
};
