/*
 * Forwards target's onEndReached to Trigger(). Subscribe and Unsubscribe pass the same object and
 * method, so change the two together.
 */
#include "game/presentation/OnAmmoEndReached.h"

#include "game/ships/BaseAmmoController.h"

void OnAmmoEndReached::Subscribe() {
  if (BaseAmmoController* source = target.Get()) source->onEndReached.Add(this, &OnAmmoEndReached::HandleEndReached);
}

void OnAmmoEndReached::Unsubscribe() {
  if (BaseAmmoController* source = target.Get()) source->onEndReached.Remove(this, &OnAmmoEndReached::HandleEndReached);
}

void OnAmmoEndReached::HandleEndReached() { Trigger(); }
