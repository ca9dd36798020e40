#pragma once
// AnimatorController: drives the opponent character's animation parameters from the battle
// ("self" is the computer side). On the character's object, next to its engine::Animator.
//
// Parameters set (names as the character's state machine knows them):
//   turn start   bool "SelfTurn" (the computer side's turn), trigger "IsTurnStarted"
//   turn end     trigger "IsTurnEnded"
//   own ship hit integer "SadType" = 0 or 1 at random, trigger "IsSelfShipHited"
//   human ship hit integer "JoyType" = 0 or 1 at random, trigger "IsOtherShipHited"
//   idle         trigger "IsBored" every getBoredDelay game seconds of a running turn
//                without a human action ("ON_HUMAN_ACTION")
//   level end    player won: "SadType" at random, "IsLose"; player lost: "JoyType", "IsWin"
//
// Call order: at creation it hooks the turn manager and the bus; at the first turn start it
// takes the level's record from the side whose turn it is and hooks the sides' ship damage.
// The record is only referenced; the component unhooks from it on destruction while the
// record lives.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventisParams.h"

class PlayerEntity;
class SharedData;
class ShipController;
class TurnManager;

class AnimatorController : public engine::Component {
 public:
  float getBoredDelay = 5.0f;   // game seconds
  float lastActionTime = 0.0f;  // game time
  engine::Ref<SharedData> shared;
  bool isTurnStarted = false;
  bool isInited = false;
  engine::Ref<engine::Animator> animator;

  void HandleTurnStarted(PlayerEntity* player);
  void HandleTurnEnded(PlayerEntity* player);
  void HandleSelfShipHited(PlayerEntity* side, ShipController* ship);
  void HandleOtherShipHited(PlayerEntity* side, ShipController* ship);
  void HandleHumanAction();
  void HandleLevelEnd(Zarn::Eventis::EventisParams& param);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void InitSides(SharedData* record);
  void SetTrigger(const char* name);
  void SetInteger(const char* name, int value);

  engine::Ref<TurnManager> turnManager;
};
