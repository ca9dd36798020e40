#pragma once
// OnAmmoHit: runs its list (Trigger()) on every hit of the target projectile (a landing on a ship).
// Subscribe hooks it to target's onHited, Unsubscribe removes it; without a target it listens
// to nothing.

#include "engine/core/Ref.h"
#include "game/presentation/BaseEventTrigger.h"

class BaseAmmoController;

class OnAmmoHit : public BaseEventTrigger {
 public:
  engine::Ref<BaseAmmoController> target;

  void HandleHit();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
