#include "game/meta/UIShopLogic.h"

#include "engine/core/SceneObject.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/records/EventsGame.h"

void UIShopLogic::OnCreate() {
  BehaviourSingleton<UIShopLogic>::OnCreate();
  // An ordinary subscription: a hidden shop (an inactive object) does not hear fight presses.
  EventisOrrinExtension::Subscribe(this, EventsGame::OnFightPressed,
                                   Zarn::Eventis::EventisEmptyCallback([this] { HandleFightPressed(); }));
  Hide();
}

void UIShopLogic::Show() { GetSceneObject().SetActive(true); }

void UIShopLogic::Hide() { GetSceneObject().SetActive(false); }

void UIShopLogic::HandleFightPressed() {
  if (!onFightPressed.Empty()) onFightPressed.Invoke();
}
