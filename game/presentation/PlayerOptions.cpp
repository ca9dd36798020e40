/*
 * Hands out the preference objects behind the player's options, each created under its own key
 * with the value a new profile starts from.
 */
#include "game/presentation/PlayerOptions.h"

#include "engine/platform/Accessibility.h"

using Zarn::HandyPrefs::PrefsBool;

PrefsBool* PlayerOptions::Sound() { return PrefsBool::Create(SoundKey, true); }
PrefsBool* PlayerOptions::Music() { return PrefsBool::Create(MusicKey, true); }
PrefsBool* PlayerOptions::Vibration() { return PrefsBool::Create(VibrationKey, true); }
PrefsBool* PlayerOptions::ReducedMotion() {
  return PrefsBool::Create(ReducedMotionKey, engine::Accessibility::PrefersReducedMotion());
}

bool PlayerOptions::IsMotionReduced() {
  PrefsBool* flag = ReducedMotion();
  // With no flag to read, the system's wish stands in.
  return flag ? flag->Value() : engine::Accessibility::PrefersReducedMotion();
}
