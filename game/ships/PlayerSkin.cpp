/*
 * Holds no state of its own: each call asks for the preference value by Key, and Worn turns the
 * stored name into a record.
 */
#include "game/ships/PlayerSkin.h"

#include "engine/assets/AssetDatabase.h"
#include "framework/prefs/PrefsString.h"
#include "game/records/GameSettings.h"
#include "game/records/PlayerSkinData.h"

using Zarn::HandyPrefs::PrefsString;

const PlayerSkinData* PlayerSkin::Worn() {
  const std::string name = WornName();
  if (!name.empty()) {
    // A name that finds no record falls through to the settings' skin; the stored name is left as
    // it is.
    if (const PlayerSkinData* chosen = engine::AssetDatabase::Find<PlayerSkinData>(name)) return chosen;
  }
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->HumanSkin() : nullptr;
}

std::string PlayerSkin::WornName() {
  PrefsString* value = PrefsString::Create(Key, "");
  return value ? value->Value() : std::string{};
}

void PlayerSkin::Wear(const std::string& skin) {
  if (PrefsString* value = PrefsString::Create(Key, "")) value->SetValue(skin);
}
