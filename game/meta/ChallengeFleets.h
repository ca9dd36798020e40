#pragma once
// ChallengeFleets: the fleet a challenge's new profile takes into its level, the one a player
// who has played up to that level would have, so that a friend's link to a late level is a
// fair fight rather than one small boat against a full fleet. Both players of a link get the
// same. Authored as content/Game/ChallengeFleets.json:
//   {"type": "ChallengeFleets", "name": "ChallengeFleets",
//    "fleets": [{"fromLevel": 2, "ships": ["Boat1B"]}, {"fromLevel": 5, "ships": [...]}, ...]}
// The entry with the highest fromLevel at or below the level gives the ships (ShipTemplate
// names, 1 to 4, as the fleet record keeps them); before the first entry, and without the
// file, the level starts with a new player's fleet. fromLevel rises from entry to entry.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

struct ChallengeFleet {
  int fromLevel = 1;
  std::vector<std::string> ships;
};

class ChallengeFleets : public engine::Asset {
 public:
  static constexpr const char* AssetName = "ChallengeFleets";
  static constexpr std::size_t kMaxShips = 4;

  // The authored fleets; null when the content has none.
  static const ChallengeFleets* Find();
  // Writes the fleet for `level` into the installed store's fleet ("PLAYER_SHIPS"); nothing
  // for a level before the first entry or without the file.
  static void Equip(int level);

  // The ships for `level`, null for a new player's fleet.
  const std::vector<std::string>* ShipsFor(int level) const;

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

 private:
  std::vector<ChallengeFleet> fleets;
};
