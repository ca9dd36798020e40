#pragma once
// FleetRecord: where the shop screens find the player's fleet: the PlayerData asset named by
// GameSettings. Going through that asset keeps its rule for a new player (the first read
// makes "PLAYER_SHIPS" with one random smallest ship) whoever reads the fleet first.

#include "framework/prefs/PrefsString.h"

class PlayerData;

class FleetRecord {
 public:
  FleetRecord() = delete;
  // The authored fleet asset; null without GameSettings or without that asset.
  static PlayerData* Find();
  // The shared "PLAYER_SHIPS" value (owned by the preference registry): through the fleet
  // asset when there is one, else the registered value as it stands (made empty when new);
  // null when no registry can be had.
  static Zarn::HandyPrefs::PrefsString* Value();
};
