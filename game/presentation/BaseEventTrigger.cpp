#include "game/presentation/BaseEventTrigger.h"

#include "framework/events/EventisParam.h"
#include "framework/events/EventisParams.h"
#include "game/battle/SharedData.h"
#include "game/presentation/TriggerInvoke.h"

void BaseEventTrigger::Trigger() { InvokeTriggerList(*this, &BaseEventTrigger::trigger, delay); }

void BaseEventTrigger::OnInit() {
  // The announcement can reach a trigger that its own enabling already initialised and
  // subscribed; subscribing again would fire its list twice per event.
  if (!IsActiveAndEnabled() || isSubscribed) return;
  isSubscribed = true;
  Subscribe();
}

void BaseEventTrigger::OnEnable() {
  if (!IsInited()) InitWithCurrentData();
  if (isSubscribed) return;
  isSubscribed = true;
  Subscribe();
}

void BaseEventTrigger::OnDisable() {
  if (workDisabled || !isSubscribed) return;
  isSubscribed = false;
  Unsubscribe();
}

void BaseEventTrigger::OnDestroy() {
  isSubscribed = false;
  Unsubscribe();
}

// The triggers read nothing of the record: one enabled before the record's announcement
// starts at once, without it.
void BaseEventTrigger::InitWithCurrentData() {
  Zarn::Eventis::EventisParam record(static_cast<SharedData*>(nullptr));
  Zarn::Eventis::EventisParams params(this, record);
  HandleLevelData(params);
}
