#include "game/presentation/PlayerOptions.h"

using Zarn::HandyPrefs::PrefsBool;

PrefsBool* PlayerOptions::Sound() { return PrefsBool::Create(SoundKey, true); }
PrefsBool* PlayerOptions::Music() { return PrefsBool::Create(MusicKey, true); }
PrefsBool* PlayerOptions::Vibration() { return PrefsBool::Create(VibrationKey, true); }
