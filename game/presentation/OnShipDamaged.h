#pragma once
// OnShipDamaged: runs its list (Trigger()) on every damage the target ship receives.
// Subscribe hooks it to target's onDamageReceived, Unsubscribe removes it; without a target it listens
// to nothing.

#include "engine/core/Ref.h"
#include "game/presentation/BaseEventTrigger.h"

class ShipController;

class OnShipDamaged : public BaseEventTrigger {
 public:
  engine::Ref<ShipController> target;

  void HandleDamage(ShipController*);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
};
