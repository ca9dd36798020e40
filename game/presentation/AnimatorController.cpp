/*
 * Battle events are turned into animator parameters here, nearly all as a trigger, some preceded
 * by a value that picks the variant. Turn events come from the turn manager, level end and human
 * actions from the event bus, and ship damage from the sides, which are hooked only at the first
 * turn start because the record is reached through the side that plays. lastActionTime and
 * isTurnStarted together run the boredom clock.
 */
#include "game/presentation/AnimatorController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/battle/TurnManager.h"

void AnimatorController::OnCreate() {
  animator = GetSceneObject().GetComponent<engine::Animator>();
  if (TurnManager* manager = TurnManager::Instance()) {
    turnManager = manager;
    manager->onTurnStarted.Add(this, &AnimatorController::HandleTurnStarted);
    manager->onTurnEnded.Add(this, &AnimatorController::HandleTurnEnded);
  }
  // The bus callbacks hold a weak reference, so an event that arrives after this component is gone
  // does nothing.
  engine::Ref<AnimatorController> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([self](Zarn::Eventis::EventisParams& param) {
                                     if (AnimatorController* c = self.Get()) c->HandleLevelEnd(param);
                                   }));
  EventisOrrinExtension::Subscribe(this, EventsGame::OnHumanAction, Zarn::Eventis::EventisEmptyCallback([self] {
                                     if (AnimatorController* c = self.Get()) c->HandleHumanAction();
                                   }));
}

void AnimatorController::OnDestroy() {
  // The manager stored at creation is used, not Instance(), so the handlers come off the same
  // object they were added to.
  if (TurnManager* manager = turnManager.Get()) {
    manager->onTurnStarted.Remove(this, &AnimatorController::HandleTurnStarted);
    manager->onTurnEnded.Remove(this, &AnimatorController::HandleTurnEnded);
  }
  // The handle reads null once the record is deleted.
  if (SharedData* record = shared.Get()) {
    for (PlayerEntity* side : record->Players()) {
      // RemoveAll covers both damage handlers, so it does not matter which of them the side was
      // given.
      if (side) side->onShipDamaged.RemoveAll(this);
    }
  }
}

// Every enemy side is hooked, not only the first stage's: each stage's fleet is the
// character's own when its turn comes.
void AnimatorController::InitSides(SharedData* record) {
  shared = record;
  // Set even for a null record: the hooking is tried once, and later turn starts cannot add the
  // handlers a second time.
  isInited = true;
  if (!shared) return;
  for (std::size_t i = 0; i < shared->PlayerCount(); ++i) {
    PlayerEntity* side = shared->Player(i);
    if (!side) continue;
    if (side == shared->HumanPlayer()) {
      side->onShipDamaged.Add(this, &AnimatorController::HandleOtherShipHited);
    } else {
      side->onShipDamaged.Add(this, &AnimatorController::HandleSelfShipHited);
    }
  }
}

void AnimatorController::HandleTurnStarted(PlayerEntity* player) {
  if (!isInited) InitSides(player ? player->GetSharedData() : nullptr);
  lastActionTime = engine::Time::GameTime();
  // Set before the trigger so that the state machine already knows whose turn it is when the
  // trigger fires. A null player counts as not the computer's turn.
  if (engine::Animator* a = animator.Get()) a->SetBool("SelfTurn", player && player->Type() == EPlayerType::AI);
  SetTrigger("IsTurnStarted");
  isTurnStarted = true;
}

void AnimatorController::HandleTurnEnded(PlayerEntity* player) {
  SetTrigger("IsTurnEnded");
  isTurnStarted = false;
}

void AnimatorController::HandleSelfShipHited(PlayerEntity* side, ShipController* ship) {
  // The upper bound is exclusive, giving 0 or 1. The variant is written before the trigger that
  // uses it.
  SetInteger("SadType", engine::Random::Range(0, 2));
  SetTrigger("IsSelfShipHited");
}

void AnimatorController::HandleOtherShipHited(PlayerEntity* side, ShipController* ship) {
  SetInteger("JoyType", engine::Random::Range(0, 2));
  SetTrigger("IsOtherShipHited");
}

void AnimatorController::HandleHumanAction() { lastActionTime = engine::Time::GameTime(); }

void AnimatorController::OnUpdate() {
  if (!isTurnStarted) return;
  const float now = engine::Time::GameTime();
  // With a delay of 5 and the last action at 10, nothing happens at 15 exactly; the first update
  // after it fires. Restarting the clock then spaces repeats by the same delay.
  if (now - lastActionTime <= getBoredDelay) return;
  SetTrigger("IsBored");
  lastActionTime = now;
}

void AnimatorController::HandleLevelEnd(Zarn::Eventis::EventisParams& param) {
  // True means the player won, so the character, being the opponent, plays its losing animation.
  if (param.GetParamAs<bool>()) {
    SetInteger("SadType", engine::Random::Range(0, 2));
    SetTrigger("IsLose");
  } else {
    SetInteger("JoyType", engine::Random::Range(0, 2));
    SetTrigger("IsWin");
  }
}

void AnimatorController::SetTrigger(const char* name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void AnimatorController::SetInteger(const char* name, int value) {
  if (engine::Animator* a = animator.Get()) a->SetInteger(name, value);
}
