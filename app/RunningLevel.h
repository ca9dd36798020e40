#pragma once
// The record of the level running now: the one place where the executable's modes (the
// auto-player, the battle dump, the layout report, the browser's test hooks) reach the
// level. The level controller owns the record (LevelController::Data); null before the first
// level is built.

#include "game/battle/LevelController.h"
#include "game/battle/SharedData.h"

namespace salvo {

inline SharedData* RunningLevel() { return LevelController::Data.get(); }

}  // namespace salvo
