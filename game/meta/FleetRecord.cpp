/*
 * Looks the fleet asset up again on each call instead of caching it, and falls back to the
 * preference key when there is none.
 */
#include "game/meta/FleetRecord.h"

#include "engine/assets/AssetDatabase.h"
#include "game/records/GameSettings.h"
#include "game/ships/PlayerData.h"

PlayerData* FleetRecord::Find() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? engine::AssetDatabase::Find<PlayerData>(settings->PlayerDataName()) : nullptr;
}

Zarn::HandyPrefs::PrefsString* FleetRecord::Value() {
  if (PlayerData* fleet = Find()) return fleet->PlayerShips();
  return Zarn::HandyPrefs::PrefsString::Create(PlayerData::Key);
}
