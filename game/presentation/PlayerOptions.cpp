#include "game/presentation/PlayerOptions.h"

#include "engine/platform/Accessibility.h"

using Zarn::HandyPrefs::PrefsBool;
using Zarn::HandyPrefs::PrefsInt;

PrefsBool* PlayerOptions::Sound() { return PrefsBool::Create(SoundKey, true); }
PrefsBool* PlayerOptions::Music() { return PrefsBool::Create(MusicKey, true); }
PrefsBool* PlayerOptions::Vibration() { return PrefsBool::Create(VibrationKey, true); }
PrefsInt* PlayerOptions::BattleSpeed() { return PrefsInt::Create(BattleSpeedKey, MinBattleSpeed); }
PrefsBool* PlayerOptions::ReducedMotion() {
  return PrefsBool::Create(ReducedMotionKey, engine::Accessibility::PrefersReducedMotion());
}

bool PlayerOptions::IsMotionReduced() {
  PrefsBool* flag = ReducedMotion();
  return flag ? flag->Value() : engine::Accessibility::PrefersReducedMotion();
}

std::int32_t PlayerOptions::SpeedOf(PrefsInt* speed) {
  const std::int32_t value = speed ? speed->Value() : MinBattleSpeed;
  return value >= MinBattleSpeed && value <= MaxBattleSpeed ? value : MinBattleSpeed;
}
