#pragma once
// BaseEventTrigger: base of the components through which scene content reacts to a moment
// of the battle. The derived trigger hooks a handler to its source in Subscribe() and
// removes it in Unsubscribe(); the handler calls Trigger(), which runs `trigger` at once
// (delay 0) or after `delay` real seconds.
//
// Subscription:
//   - on initialisation (shared data announced), when active and enabled;
//   - when enabled: a trigger not initialised yet is initialised at once (without the
//     record, which no trigger reads); then it subscribes unless it already is;
//   - when disabled it unsubscribes, unless workDisabled (it then keeps listening, also
//     while its object is inactive);
//   - when destroyed it unsubscribes.
// A trigger is subscribed at most once at a time, whichever of these paths runs first.

#include "engine/core/CallbackList.h"
#include "game/battle/SharedBehaviour.h"

class BaseEventTrigger : public SharedBehaviour {
 public:
  float delay = 0.0f;  // real seconds
  engine::CallbackList<> trigger;
  bool workDisabled = false;

  void Trigger();
  bool IsSubscribed() const { return isSubscribed; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;

  bool isSubscribed = false;

 private:
  void InitWithCurrentData();
};
