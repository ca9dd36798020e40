#pragma once
// OnLauncherLaunch: runs its list (Trigger()) on every launch of the target launcher.
// Subscribe hooks it to target's onLaunch, Unsubscribe removes it; without a target it listens
// to nothing.

#include "engine/core/Ref.h"
#include "game/presentation/BaseEventTrigger.h"

class BaseLauncherController;

class OnLauncherLaunch : public BaseEventTrigger {
 public:
  engine::Ref<BaseLauncherController> target;

  void HandleLaunch();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
