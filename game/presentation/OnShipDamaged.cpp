/*
 * Forwards target's onDamageReceived to Trigger(). The handler takes the ship to fit the
 * callback's signature but ignores it.
 */
#include "game/presentation/OnShipDamaged.h"

#include "game/ships/ShipController.h"

void OnShipDamaged::Subscribe() {
  if (ShipController* source = target.Get()) source->onDamageReceived.Add(this, &OnShipDamaged::HandleDamage);
}

void OnShipDamaged::Unsubscribe() {
  if (ShipController* source = target.Get()) source->onDamageReceived.Remove(this, &OnShipDamaged::HandleDamage);
}

void OnShipDamaged::HandleDamage(ShipController*) { Trigger(); }
