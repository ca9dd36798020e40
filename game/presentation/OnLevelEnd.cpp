#include "game/presentation/OnLevelEnd.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"
#include "game/presentation/TriggerInvoke.h"

void OnLevelEnd::Subscribe() {
  engine::Ref<OnLevelEnd> self(this);
  EventisOrrinExtension::Subscribe(this, EventsGame::OnLevelEnd,
                                   Zarn::Eventis::EventisFullCallback([self](Zarn::Eventis::EventisParams& param) {
                                     if (OnLevelEnd* trigger = self.Get()) trigger->HandleLevelEnd(param);
                                   }),
                                   workDisabled);
}

void OnLevelEnd::Unsubscribe() {
  // The bus drops the subscriptions of a destroyed object itself; asking it during the
  // object's destruction could make a new bus while a scene is torn down.
  if (GetSceneObject().IsDestroyPending()) return;
  EventisOrrinExtension::Unsubscribe(this, EventsGame::OnLevelEnd, Zarn::Eventis::EventisFullCallback{});
}

void OnLevelEnd::HandleLevelEnd(Zarn::Eventis::EventisParams& param) {
  const bool won = param.GetParamAs<bool>();
  Trigger();
  InvokeTriggerList(*this, won ? &OnLevelEnd::winTrigger : &OnLevelEnd::loseTrigger, delay);
}
