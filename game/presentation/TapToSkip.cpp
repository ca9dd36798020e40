/*
 * Turns a press into requests that later steps of the frame loop carry out. The input handler only
 * records them: `endSwing` is used up by the next late update, while `hurried` is retried on each
 * update until the volley lands or that side's turn is over.
 */
#include "game/presentation/TapToSkip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/input/EventsInput.h"
#include "framework/input/InputData.h"
#include "game/battle/HumanPlayerHandler.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/TurnManager.h"

void TapToSkip::OnCreate() {
  EventisOrrinExtension::Subscribe(
      this, EventsInput::OnInput,
      Zarn::Eventis::EventisFullCallback([this](Zarn::Eventis::EventisParams& args) { HandleInput(args); }));
}

PlayerEntity* TapToSkip::EnemyInTurn() {
  TurnManager* turns = TurnManager::Instance();
  PlayerEntity* side = turns && turns->IsTurnsStarted() ? turns->Current() : nullptr;
  if (!side || side->Type() != EPlayerType::AI) return nullptr;
  return side->IsTurnContinues() && !side->IsReadyEnd() ? side : nullptr;
}

bool TapToSkip::IsOnButton(engine::Vector2 screenPoint) {
  const engine::Graphic* top = engine::UIEventSystem::Raycast(screenPoint);
  return top && top->GetSceneObject().GetComponentInParent<engine::Button>() != nullptr;
}

// A press passes only if it is the player's own touch, carries input data in its Start state and
// is not on a button. One press may both end a swing and hurry an enemy.
void TapToSkip::HandleInput(Zarn::Eventis::EventisParams& args) {
  if (!HumanPlayerHandler::IsPlayersTouch(args)) return;
  const InputData* input = args.TryGetParamAs<InputData>();
  if (!input || input->State() != EInputState::Start) return;
  if (IsOnButton({input->StartPoint().x, input->StartPoint().y})) return;
  if (engine::CameraBrain* b = brain.Get(); b && b->IsBlending()) endSwing = true;
  if (PlayerEntity* enemy = EnemyInTurn()) hurried = enemy;
}

// The side is compared with the enemy in turn now, so a skip never carries over to another enemy's
// turn.
void TapToSkip::OnUpdate() {
  PlayerEntity* side = hurried.Get();
  if (!side) return;
  // The turn went on without the skip (its volley is over, or the battle was decided).
  if (side != EnemyInTurn() || side->LandVolley()) hurried.Reset();
}

void TapToSkip::OnLateUpdate() {
  if (!endSwing) return;
  endSwing = false;
  if (engine::CameraBrain* b = brain.Get()) b->FinishBlend();
}
