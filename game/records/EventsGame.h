/*
 * Gives each battle, level and menu event one compile-time string, so that code on both sides of
 * the bus can share a single spelling.
 */
#pragma once
// The game's event names on the bus (upper-case words joined by underscores, compared exactly).

struct EventsGame {
  // A text does not follow from its member's name: OnStartLVLPressed is ON_LVLSTART_PRESSED. Use
  // the constant.
  static constexpr const char* OnSharedDataCreated = "ON_SHAREDDATA_CREATED";
  static constexpr const char* OnStartLVLPressed = "ON_LVLSTART_PRESSED";
  static constexpr const char* OnNextLVLPressed = "ON_LVLNEXT_PRESSED";
  static constexpr const char* OnPrevLVLPressed = "ON_LVLPREV_PRESSED";
  static constexpr const char* OnRestartPressed = "ON_LVLRESTART_PRESSED";
  static constexpr const char* OnFightPressed = "ON_FIGHT_PRESSED";
  static constexpr const char* OnLevelStart = "ON_LEVEL_START";
  static constexpr const char* OnLevelEnd = "ON_LEVEL_END";
  static constexpr const char* OnTargetUpdate = "ON_TARGET_UPDATE";
  static constexpr const char* OnAmmoHit = "ON_AMMO_HIT";
  static constexpr const char* OnAmmoMiss = "ON_AMMO_MISS";
  static constexpr const char* OnHumanAction = "ON_HUMAN_ACTION";
  static constexpr const char* OnCallReward = "ON_CALL_REWARD";
};
