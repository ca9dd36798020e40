#pragma once
// The player's options, kept in the preference store under their keys: sound effects, music
// and vibration on or off (all on for a new profile), and reduced motion (shorter camera
// swings, no shakes; on for a new profile exactly when the system asks for less motion,
// Accessibility::PrefersReducedMotion). The battle speed is the game clock's (BattleClock, in
// battle/). Values are the registry's shared ones (see BasePrefsValue), null only when no
// registry can be had; callers keep them in a Ref rather than asking each frame.

#include <cstdint>

#include "framework/prefs/PrefsBool.h"

class PlayerOptions {
 public:
  static constexpr const char* SoundKey = "SOUND_ON";
  static constexpr const char* MusicKey = "MUSIC_ON";
  static constexpr const char* VibrationKey = "VIBRATION_ON";
  static constexpr const char* ReducedMotionKey = "REDUCED_MOTION";

  static Zarn::HandyPrefs::PrefsBool* Sound();
  static Zarn::HandyPrefs::PrefsBool* Music();
  static Zarn::HandyPrefs::PrefsBool* Vibration();
  static Zarn::HandyPrefs::PrefsBool* ReducedMotion();
  // The reduced-motion option's value; the system's wish when no store can be had.
  static bool IsMotionReduced();

  // The flag's value; an absent flag reads as on.
  static bool IsOn(Zarn::HandyPrefs::PrefsBool* flag) { return !flag || flag->Value(); }
};
