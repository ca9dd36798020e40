/*
 * Forwards target's onLaunch to Trigger(). Subscribe and Unsubscribe name the same object and
 * method, so a renamed handler must change in both.
 */
#include "game/presentation/OnLauncherLaunch.h"

#include "game/ships/BaseLauncherController.h"

void OnLauncherLaunch::Subscribe() {
  if (BaseLauncherController* source = target.Get()) source->onLaunch.Add(this, &OnLauncherLaunch::HandleLaunch);
}

void OnLauncherLaunch::Unsubscribe() {
  if (BaseLauncherController* source = target.Get()) source->onLaunch.Remove(this, &OnLauncherLaunch::HandleLaunch);
}

void OnLauncherLaunch::HandleLaunch() { Trigger(); }
