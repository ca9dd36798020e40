#pragma once
// OnLevelEnd: reacts to "ON_LEVEL_END" (bool: true when the player won). It runs the common
// list (Trigger()), then winTrigger or loseTrigger, each at once or after `delay` real
// seconds. The level's end screens are shown through these lists.

#include "engine/core/CallbackList.h"
#include "framework/events/EventisParams.h"
#include "game/presentation/BaseEventTrigger.h"

class OnLevelEnd : public BaseEventTrigger {
 public:
  engine::CallbackList<> loseTrigger;
  engine::CallbackList<> winTrigger;

  void HandleLevelEnd(Zarn::Eventis::EventisParams& param);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
