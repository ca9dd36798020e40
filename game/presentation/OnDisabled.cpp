/*
 * Hands its list and delay to InvokeTriggerList whenever it is disabled.
 */
#include "game/presentation/OnDisabled.h"

#include "game/presentation/TriggerInvoke.h"

void OnDisabled::OnDisable() { InvokeTriggerList(*this, &OnDisabled::trigger, delay); }
