#pragma once
// UIPlayerHealthBar: one health bar for a whole side (the human fleet, or the enemy fleet of
// the current stage).
//
// Call order: OnInit (the level's record announced) follows the record's onStageUpdated. At
// every stage update the bar takes the side named by `target` and waits for its
// onShipsPlaced; once the ships are placed it shows the side's health, follows its
// onShipDamaged and stops waiting. Showing tweens the foreground fill over `duration`
// seconds to TotalHealth / StartHealth, clamped to 0..1 (0 for a side without health).
// When the stage brings a different side, the bar lets go of the one it showed before.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/records/BattleEnums.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class ShipController;

class UIPlayerHealthBar : public SharedBehaviour {
 public:
  void HandleStageUpdated();
  void HandleShipsPlaced(PlayerEntity* player);
  void HandleShipDamaged(PlayerEntity* player, ShipController* ship);
  void UpdateBar();

  // The side the bar shows now (null before the first stage update).
  PlayerEntity* Player() const { return player.Get(); }

  // Set by the template.
  EPlayerType target = EPlayerType::Human;
  engine::Ref<engine::Image> foreground;
  float duration = 0.2f;  // seconds

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Release();
  bool IsRecordAlive() const;

  engine::Ref<PlayerEntity> player;  // owned by the level's record
  engine::Tween fill;
};
