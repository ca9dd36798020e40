#pragma once
// PlayerData: the player's fleet, kept across levels and runs as one preference string under
// "PLAYER_SHIPS": the pool ids of the ships in fleet order joined by SEPARATOR, with no
// leading or trailing separator ("" is an empty fleet). Ids must not contain SEPARATOR.
//   {"type": "PlayerData", "name": "PlayerData"}
//
// The preference value is made on the first use of any member, with one random 1-deck id of
// the ship catalogue as its default: a new player starts with exactly one smallest ship,
// whoever reads the fleet first. For a new player (the store has no "PLAYER_SHIPS") the
// value is made only once the level's ShipsManager can name a 1-deck kind; until then every
// member works on an empty fleet without storing anything (one warning line per call), so
// an early read never fixes an empty fleet.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "framework/prefs/PrefsString.h"

class PlayerData : public engine::Asset {
 public:
  static constexpr char SEPARATOR = '$';
  static constexpr const char* Key = "PLAYER_SHIPS";
  static constexpr const char* kNoFirstShip =
      "PlayerData: the ship catalogue has no one-deck ship yet; the new player's fleet is made once it has";

  bool HasShips();
  // The ids in fleet order; empty for an empty fleet.
  std::vector<std::string> Ships();
  int ShipsCount();

  // Appends the id in one write of the fleet string.
  void AddShip(const std::string& shipID);
  // Removes the first occurrence of the id (none: the fleet is stored again unchanged).
  void RemoveShip(const std::string& shipID);
  // Rewrites the fleet string in one write: observers of the key (the shop's buttons, the
  // merging lesson) only ever see a finished fleet.
  void StoreShips(const std::vector<std::string>& ships);

  // The registered fleet value (owned by the preference registry); null when no registry
  // can be had, or for a new player while the catalogue has no one-deck ship.
  Zarn::HandyPrefs::PrefsString* PlayerShips();

 private:
  std::string Fleet();
  void Write(const std::string& fleet);

  engine::Ref<Zarn::HandyPrefs::PrefsString> playerShips;
};
