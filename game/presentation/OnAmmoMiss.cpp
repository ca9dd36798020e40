/*
 * Forwards target's onMissed to Trigger(); the handler removed must stay the same one that
 * Subscribe added.
 */
#include "game/presentation/OnAmmoMiss.h"

#include "game/ships/BaseAmmoController.h"

void OnAmmoMiss::Subscribe() {
  if (BaseAmmoController* source = target.Get()) source->onMissed.Add(this, &OnAmmoMiss::HandleMiss);
}

void OnAmmoMiss::Unsubscribe() {
  if (BaseAmmoController* source = target.Get()) source->onMissed.Remove(this, &OnAmmoMiss::HandleMiss);
}

void OnAmmoMiss::HandleMiss() { Trigger(); }
