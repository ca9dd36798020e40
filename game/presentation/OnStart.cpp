/*
 * Hands its list and delay to InvokeTriggerList from BeforeFirstFrame.
 */
#include "game/presentation/OnStart.h"

#include "game/presentation/TriggerInvoke.h"

void OnStart::BeforeFirstFrame() { InvokeTriggerList(*this, &OnStart::trigger, delay); }
