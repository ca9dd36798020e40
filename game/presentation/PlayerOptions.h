#pragma once
// The player's options, kept in the preference store under their keys: sound effects, music
// and vibration on or off (all on for a new profile), reduced motion (shorter camera swings,
// no shakes; on for a new profile exactly when the system asks for less motion,
// Accessibility::PrefersReducedMotion), and the battle speed, how many times
// faster than normal the battle runs (1 for a new profile; a stored value outside 1..3 reads
// as 1). Values are the registry's shared ones (see BasePrefsValue), null only when no
// registry can be had; callers keep them in a Ref rather than asking each frame.

#include <cstdint>

#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsInt.h"

class PlayerOptions {
 public:
  static constexpr const char* SoundKey = "SOUND_ON";
  static constexpr const char* MusicKey = "MUSIC_ON";
  static constexpr const char* VibrationKey = "VIBRATION_ON";
  static constexpr const char* BattleSpeedKey = "BATTLE_SPEED";
  static constexpr const char* ReducedMotionKey = "REDUCED_MOTION";
  static constexpr std::int32_t MinBattleSpeed = 1;
  static constexpr std::int32_t MaxBattleSpeed = 3;

  static Zarn::HandyPrefs::PrefsBool* Sound();
  static Zarn::HandyPrefs::PrefsBool* Music();
  static Zarn::HandyPrefs::PrefsBool* Vibration();
  static Zarn::HandyPrefs::PrefsInt* BattleSpeed();
  static Zarn::HandyPrefs::PrefsBool* ReducedMotion();
  // The reduced-motion option's value; the system's wish when no store can be had.
  static bool IsMotionReduced();

  // The flag's value; an absent flag reads as on.
  static bool IsOn(Zarn::HandyPrefs::PrefsBool* flag) { return !flag || flag->Value(); }
  // The speed's value within MinBattleSpeed..MaxBattleSpeed.
  static std::int32_t SpeedOf(Zarn::HandyPrefs::PrefsInt* speed);
};
