#pragma once
// OnAmmoEndReached: runs its list (Trigger()) on the target projectile reaching the end of its flight.
// Subscribe hooks it to target's onEndReached, Unsubscribe removes it; without a target it listens
// to nothing.

#include "engine/core/Ref.h"
#include "game/presentation/BaseEventTrigger.h"

class BaseAmmoController;

class OnAmmoEndReached : public BaseEventTrigger {
 public:
  engine::Ref<BaseAmmoController> target;

  void HandleEndReached();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
