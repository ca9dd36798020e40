/*
 * Loads the authored fleets, checks them and picks the one for a level. Read keeps the entries in
 * file order and Validate reports levels that don't rise, which ShipsFor relies on because it
 * takes the last match. Equip joins the chosen ship names into one string and stores it under the
 * player's fleet key.
 */
#include "game/meta/ChallengeFleets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "framework/prefs/PrefsString.h"
#include "game/ships/PlayerData.h"

const ChallengeFleets* ChallengeFleets::Find() { return engine::AssetDatabase::Find<ChallengeFleets>(AssetName); }

void ChallengeFleets::Equip(int level) {
  const ChallengeFleets* authored = Find();
  const std::vector<std::string>* ships = authored ? authored->ShipsFor(level) : nullptr;
  if (!ships) return;
  std::string fleet;
  // The separator goes before every name but the first, so two names give one separator and none
  // trails.
  for (const std::string& ship : *ships) fleet += (fleet.empty() ? "" : std::string(1, PlayerData::SEPARATOR)) + ship;
  // The stored key itself: before the ship catalogue is loaded the fleet record cannot be
  // read yet, and once stored, the record takes it as a returning player's fleet.
  if (Zarn::HandyPrefs::PrefsString* record = Zarn::HandyPrefs::PrefsString::Create(PlayerData::Key, fleet)) {
    // Sets the fleet even where the key already held another value.
    record->SetValue(fleet);
  }
}

const std::vector<std::string>* ChallengeFleets::ShipsFor(int level) const {
  const std::vector<std::string>* found = nullptr;
  for (const ChallengeFleet& fleet : fleets) {
    // With entries from levels 2 and 5, level 4 ends on the first, level 5 on the second, and
    // level 1 matches none and stays null.
    if (fleet.fromLevel <= level) found = &fleet.ships;
  }
  return found;
}

void ChallengeFleets::Read(engine::ContentReader& reader) {
  reader.ReadObjects("fleets", [this](engine::ContentReader& r, std::size_t) {
    ChallengeFleet fleet;
    r.Read("fromLevel", fleet.fromLevel, 1, 1000);
    r.ReadReferences("ships", fleet.ships, "ShipTemplate");
    fleets.push_back(fleet);
    r.Finish();
  });
}

void ChallengeFleets::Validate(engine::ContentProblems& problems) const {
  for (std::size_t i = 0; i < fleets.size(); ++i) {
    const std::string at = "/fleets/" + std::to_string(i);
    // The message below spells out the limit, so it has to change together with kMaxShips.
    if (fleets[i].ships.empty() || fleets[i].ships.size() > kMaxShips) {
      problems.Add(SourcePath(), at + "/ships", "a fleet has 1 to 4 ships, not " + std::to_string(fleets[i].ships.size()));
    }
    // Equal levels are reported too: the later entry would always hide the earlier one.
    if (i > 0 && fleets[i].fromLevel <= fleets[i - 1].fromLevel) {
      problems.Add(SourcePath(), at + "/fromLevel", "the levels must rise from entry to entry");
    }
  }
}
