#pragma once
// BattleClock: the one writer of the game clock's time scale (engine::Time). The scale is 0
// while the game is paused, the battle speed from the fight's start to the level's end, and
// 1 otherwise. Everything in the game runs on scaled time but the screens' real-time pauses,
// so the battle's turns, flights, sinking and camera moves all speed up alike.
//
// The battle speed is the player's option "BATTLE_SPEED": how many times faster than normal
// the battle runs, 1 for a new profile; a stored value outside MinSpeed..MaxSpeed reads as
// MinSpeed. The clock's owner (the settings panel, where the game is paused and the speed
// chosen) calls Load() once the preference store is there, tells it of the pause and of the
// battle's start and end, and calls Stop() when it goes, which leaves the scale at 1.

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/prefs/PrefsInt.h"

class BattleClock {
 public:
  static constexpr const char* SpeedKey = "BATTLE_SPEED";
  static constexpr std::int32_t MinSpeed = 1;
  static constexpr std::int32_t MaxSpeed = 3;

  // The stored speed (the registry's shared value; null only when no registry can be had).
  static Zarn::HandyPrefs::PrefsInt* StoredSpeed();
  // The value within MinSpeed..MaxSpeed.
  static std::int32_t SpeedOf(Zarn::HandyPrefs::PrefsInt* speed);

  // Takes the stored speed and applies the scale.
  void Load();
  // Neither paused nor in battle: the scale is 1.
  void Stop();
  void SetPaused(bool paused);
  void SetInBattle(bool inBattle);
  bool InBattle() const { return inBattle; }
  std::int32_t Speed() const { return SpeedOf(speed.Get()); }
  // 1x, 2x, 3x, then 1x again; stored at once.
  void NextSpeed();

  // 0 while paused, the battle speed during the battle, otherwise 1.
  float TimeScale() const;

 private:
  void Apply() const;

  engine::Ref<Zarn::HandyPrefs::PrefsInt> speed;
  bool paused = false;
  bool inBattle = false;
};
