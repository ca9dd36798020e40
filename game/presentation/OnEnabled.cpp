/*
 * Hands its list and delay to InvokeTriggerList on every enable.
 */
#include "game/presentation/OnEnabled.h"

#include "game/presentation/TriggerInvoke.h"

void OnEnabled::OnEnable() { InvokeTriggerList(*this, &OnEnabled::trigger, delay); }
