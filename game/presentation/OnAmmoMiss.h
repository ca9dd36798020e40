#pragma once
// OnAmmoMiss: runs its list (Trigger()) on every miss of the target projectile (a landing on
// no ship). Subscribe hooks it to target's onMissed, Unsubscribe removes it; without a target
// it listens to nothing.

#include "engine/core/Ref.h"
#include "game/presentation/BaseEventTrigger.h"

class BaseAmmoController;

class OnAmmoMiss : public BaseEventTrigger {
 public:
  engine::Ref<BaseAmmoController> target;

  void HandleMiss();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
