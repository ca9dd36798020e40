/*
 * Guides the player's shots by moving the tutorial hand over a chosen enemy cell. A turn start
 * picks the target and raises the stage count, and the per-frame update then maps the cell's world
 * position to the canvas for as long as handleStarted is set. Initialisation has to come first,
 * because it stores the canvas size and the human side that the later steps compare and convert
 * with.
 */
#include "game/meta/TutorialStageShooting.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"
#include "game/field/BaseFieldController.h"
#include "game/field/CellNode.h"
#include "game/ships/ShipController.h"

CellNode* TutorialStageShooting::Target() const { return target.Get(); }

void TutorialStageShooting::OnStageInit() {
  canvasSize = CanvasSize();
  engine::Ref<TutorialStageShooting> self(this);
  if (TurnManager* manager = TurnManager::Instance()) {
    turns = manager;
    turnToken = manager->onTurnStarted.Add([self](PlayerEntity* turn) {
      if (self) self->HandleTurnStarted(turn);
    });
  }
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([self](Zarn::Eventis::EventisParams& args) {
                                     if (self) self->HandleLevelEnd(args.GetParamAs<bool>());
                                   }));
  human = sharedData ? sharedData->HumanPlayer() : nullptr;
  if (human) human->onLaunched.Add([self](PlayerEntity*) {
      if (self) self->HandleLaunched();
    });
}

void TutorialStageShooting::HandleTurnStarted(PlayerEntity* turn) {
  // A turn of the other side clears the flag as well, so the hand stops following its cell even if
  // no launch was reported.
  handleStarted = human && turn == human.Get();
  if (!handleStarted) return;
  ShowHand(true);
  StartPulse(scaleFactor, scaleDuration, curve);
  target = ChooseTarget();
  // Raised after the choice, so ChooseTarget sees 0 on the first human turn and 1 on the second.
  ++stage;
}

CellNode* TutorialStageShooting::ChooseTarget() {
  PlayerEntity* enemy = sharedData ? sharedData->GetOpositePlayer(human.Get()) : nullptr;
  BaseFieldController* field = enemy ? enemy->Field() : nullptr;
  if (!field) return nullptr;
  shipCells.clear();
  choice.clear();
  for (ShipController* ship : enemy->EachShip()) {
    engine::Collider* collider = ship->Collider();
    if (!collider) continue;
    field->ForEachNode<CellNode>(collider->WorldBounds(), [this](CellNode* cell) {
      // The bounds of two ships can cover the same cell; keeping it once gives each cell an equal
      // chance in the draw.
      if (cell && std::find(shipCells.begin(), shipCells.end(), cell) == shipCells.end()) shipCells.push_back(cell);
    });
  }
  // Example: ships cover cells A and B, and C is the only other cell in state None. Stage 0 can
  // pick only C, stage 1 picks A or B, whatever their state.
  const std::vector<CellNode*>* from = &shipCells;
  if (stage == 0) {
    field->ForEachNode<CellNode>([this](CellNode* cell) {
      if (cell && cell->State() == ECellState::None &&
          std::find(shipCells.begin(), shipCells.end(), cell) == shipCells.end()) {
        choice.push_back(cell);
      }
    });
    from = &choice;
  } else if (passed) {
    // Set before the test for an empty list, so the second human turn passes the lesson even when
    // no ship cell was found.
    passed->SetValue(true);
  }
  if (from->empty()) return nullptr;
  return (*from)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from->size())))];
}

void TutorialStageShooting::OnUpdate() {
  if (!handleStarted) return;
  if (CellNode* cell = target.Get()) PlaceHand(CanvasPosition(cell->GetTransform().Position(), canvasSize) + handleOffset);
}

void TutorialStageShooting::HandleLaunched() {
  handleStarted = false;
  StopHandTweens();
  ShowHand(false);
}

void TutorialStageShooting::HandleLevelEnd(bool won) {
  if (won && passed) passed->SetValue(true);
}

void TutorialStageShooting::OnDestroy() {
  if (TurnManager* manager = turns.Get()) manager->onTurnStarted.Remove(turnToken);
}
