#pragma once
// InvokeTriggerList: runs a trigger's callback list, at once for a delay of 0 (or below),
// else after `delay` real seconds through DelayAction. A delayed run is skipped when the
// owning component is gone by then; it invokes the list as it stands at that moment.
//
//   InvokeTriggerList(*this, &OnLevelEnd::winTrigger, delay);

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "framework/util/DelayAction.h"

template <class Owner>
void InvokeTriggerList(Owner& owner, engine::CallbackList<> Owner::*list, float delay) {
  if (delay <= 0.0f) {
    (owner.*list).Invoke();
    return;
  }
  engine::Ref<Owner> self(&owner);
  DelayAction::Call(
      [self, list] {
        if (Owner* o = self.Get()) (o->*list).Invoke();
      },
      delay);
}
