/*
 * Listens on two levels: to the turn manager until the handler is destroyed, and to an accepted
 * side from its turn's start to its end.
 */
#include "game/battle/BasePlayerHandler.h"

#include "game/battle/PlayerEntity.h"
#include "game/battle/TurnManager.h"

void BasePlayerHandler::BeforeFirstFrame() {
  TurnManager* manager = TurnManager::Instance();
  if (!manager) return;
  turnManager = manager;
  manager->onTurnStarted.Add(this, &BasePlayerHandler::HandleTurnStarted);
}

void BasePlayerHandler::OnDestroy() {
  if (TurnManager* manager = turnManager.Get()) manager->onTurnStarted.Remove(this, &BasePlayerHandler::HandleTurnStarted);
  turnManager.Reset();
}

void BasePlayerHandler::HandleTurnStarted(PlayerEntity* player) {
  if (!player || !ValidatePlayer(player)) return;
  // Subscribed before StartHandling because an override may launch from inside it, as
  // HumanPlayerHandler does when no cell can be marked.
  player->onTurnEnded.Add(this, &BasePlayerHandler::HandleTurnEnd);
  StartHandling(player);
}

void BasePlayerHandler::HandleTurnEnd(PlayerEntity* player) {
  if (!player || !ValidatePlayer(player)) return;
  player->onTurnEnded.Remove(this, &BasePlayerHandler::HandleTurnEnd);
  EndHandling();
}
