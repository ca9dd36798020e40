#pragma once
// PlayerSkin: the colours the player's side wears, kept across levels and runs under the
// preference key "PLAYER_SKIN" as the name of a PlayerSkinData record ("" or a name no record
// has: GameSettings' humanSkin). The fleet shop's colour offers write it; battle setup
// dresses the human side with Worn().

#include <string>

class PlayerSkinData;

class PlayerSkin {
 public:
  static constexpr const char* Key = "PLAYER_SKIN";

  PlayerSkin() = delete;
  // The worn record; GameSettings' humanSkin when none is chosen or the chosen one is not in
  // the content; null without either.
  static const PlayerSkinData* Worn();
  // The chosen record's name ("" for none).
  static std::string WornName();
  static void Wear(const std::string& skin);
};
