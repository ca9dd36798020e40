/*
 * Works out the engine's time scale from two flags and the stored speed, recomputing it after
 * every change.
 */
#include "game/battle/BattleClock.h"

#include "engine/core/Time.h"

using Zarn::HandyPrefs::PrefsInt;

PrefsInt* BattleClock::StoredSpeed() { return PrefsInt::Create(SpeedKey, MinSpeed); }

std::int32_t BattleClock::SpeedOf(PrefsInt* stored) {
  const std::int32_t value = stored ? stored->Value() : MinSpeed;
  // An out-of-range value is not clamped to the nearer bound: 7 reads as 1, not 3.
  return value >= MinSpeed && value <= MaxSpeed ? value : MinSpeed;
}

void BattleClock::Stop() {
  paused = false;
  inBattle = false;
  Apply();
}

void BattleClock::Load() {
  speed = StoredSpeed();
  Apply();
}

void BattleClock::SetPaused(bool now) {
  paused = now;
  Apply();
}

void BattleClock::SetInBattle(bool now) {
  inBattle = now;
  Apply();
}

void BattleClock::NextSpeed() {
  PrefsInt* stored = speed.Get();
  if (!stored) return;
  const std::int32_t now = SpeedOf(stored);
  stored->SetValue(now >= MaxSpeed ? MinSpeed : now + 1);
  Apply();
}

float BattleClock::TimeScale() const {
  // The pause outranks the battle and leaves inBattle alone, so unpausing brings the battle speed
  // back.
  if (paused) return 0.0f;
  if (!inBattle) return 1.0f;
  return static_cast<float>(Speed());
}

void BattleClock::Apply() const { engine::Time::SetTimeScale(TimeScale()); }
