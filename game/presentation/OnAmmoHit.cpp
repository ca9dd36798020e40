/*
 * Forwards target's onHited to Trigger(); adding and removing use the same object and method and
 * must stay matched.
 */
#include "game/presentation/OnAmmoHit.h"

#include "game/ships/BaseAmmoController.h"

void OnAmmoHit::Subscribe() {
  if (BaseAmmoController* source = target.Get()) source->onHited.Add(this, &OnAmmoHit::HandleHit);
}

void OnAmmoHit::Unsubscribe() {
  if (BaseAmmoController* source = target.Get()) source->onHited.Remove(this, &OnAmmoHit::HandleHit);
}

void OnAmmoHit::HandleHit() { Trigger(); }
