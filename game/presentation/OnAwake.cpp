/*
 * Hands its list and delay to InvokeTriggerList from the creation callback.
 */
#include "game/presentation/OnAwake.h"

#include "game/presentation/TriggerInvoke.h"

void OnAwake::OnCreate() { InvokeTriggerList(*this, &OnAwake::trigger, delay); }
