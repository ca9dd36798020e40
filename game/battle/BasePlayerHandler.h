#pragma once
// BasePlayerHandler: base of the components that play the turns of one kind of side (the
// human player's touches, the computer opponent). It hooks the handler into the turn loop.
//
// Call order: the level controller delivers the shared record (SharedBehaviour::OnInit);
// before its first frame the handler subscribes HandleTurnStarted to the turn manager's
// onTurnStarted. When a side's turn starts and ValidatePlayer accepts the side, the handler
// subscribes HandleTurnEnd to that side's onTurnEnded and calls StartHandling(side); when
// that side's turn ends (ValidatePlayer again), it unsubscribes and calls EndHandling().
//
// Sides are owned by the level's SharedData and live as long as the level; a handler keeps
// the side of the running turn only between StartHandling and EndHandling.

#include "engine/core/Ref.h"
#include "game/battle/SharedBehaviour.h"

class PlayerEntity;
class TurnManager;

class BasePlayerHandler : public SharedBehaviour {
 public:
  // The side's turn is over (its ready-end came and the end delay passed).
  virtual void EndHandling() = 0;
  // The side's turn has started; the handler chooses its targets and has it launch.
  virtual void StartHandling(PlayerEntity* player) = 0;
  // True for the sides this handler plays.
  virtual bool ValidatePlayer(PlayerEntity* player) = 0;

  // Handler of TurnManager::onTurnStarted.
  void HandleTurnStarted(PlayerEntity* player);
  // Handler of the accepted side's onTurnEnded.
  void HandleTurnEnd(PlayerEntity* player);

 protected:
  void BeforeFirstFrame() override;
  void OnDestroy() override;

 private:
  engine::Ref<TurnManager> turnManager;
};
