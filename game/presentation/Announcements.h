#pragma once
// Announcements: the battle told as short texts for screen readers
// (engine::Accessibility::Announce), a component of the level scene:
//   - a side's turn starting: yourTurn or enemyTurn;
//   - "ON_AMMO_HIT" / "ON_AMMO_MISS" during the human side's turn: hit / miss; during the
//     opponent's: enemyHit / enemyMiss;
//   - a ship sunk: sunk (the opponent's) or ownSunk (the human side's);
//   - "ON_LEVEL_END": won or lost; the result is the last text of the level (a projectile
//     of the deciding volley that lands after it says nothing).
// The texts are authored (AnnouncementTexts, set by the scene builder); an empty text says
// nothing. The sides are hooked when the level's record is announced (SharedBehaviour).

#include <string>

#include "engine/core/Ref.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class ShipController;
class TurnManager;

struct AnnouncementTexts {
  std::string yourTurn = "Your turn";
  std::string enemyTurn = "Enemy turn";
  std::string hit = "Hit";
  std::string miss = "Miss";
  std::string enemyHit = "The enemy hit your ship";
  std::string enemyMiss = "The enemy missed";
  std::string sunk = "Enemy ship sunk";
  std::string ownSunk = "Your ship was sunk";
  std::string won = "Victory: level won";
  std::string lost = "Defeat: level lost";
};

class Announcements : public SharedBehaviour {
 public:
  AnnouncementTexts texts;

 protected:
  void OnCreate() override;
  void OnInit() override;
  void OnDestroy() override;

 private:
  void HandleTurnStarted(PlayerEntity* side);
  void HandleSunk(PlayerEntity* side, ShipController* ship);
  void Landed(bool hit);
  bool HumansTurn() const;
  void Unhook();

  engine::Ref<TurnManager> turns;
  bool ended = false;
};
