/*
 * Looks up each option in the preference registry by its key and default, and turns a stored speed
 * into one the battle can use.
 */
#include "game/presentation/PlayerOptions.h"

using Zarn::HandyPrefs::PrefsBool;
using Zarn::HandyPrefs::PrefsInt;

PrefsBool* PlayerOptions::Sound() { return PrefsBool::Create(SoundKey, true); }
PrefsBool* PlayerOptions::Music() { return PrefsBool::Create(MusicKey, true); }
PrefsBool* PlayerOptions::Vibration() { return PrefsBool::Create(VibrationKey, true); }
PrefsInt* PlayerOptions::BattleSpeed() { return PrefsInt::Create(BattleSpeedKey, MinBattleSpeed); }

std::int32_t PlayerOptions::SpeedOf(PrefsInt* speed) {
  const std::int32_t value = speed ? speed->Value() : MinBattleSpeed;
  // An out-of-range value falls back to the minimum, not to the nearest bound: 7 reads as 1, not
  // 3.
  return value >= MinBattleSpeed && value <= MaxBattleSpeed ? value : MinBattleSpeed;
}
