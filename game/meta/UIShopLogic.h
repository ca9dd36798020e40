#pragma once
// UIShopLogic: the shop screen's root (a component singleton of the level scene). It hides
// itself at creation; the rules show it when the battle starts and hide it on fight. Every
// "ON_FIGHT_PRESSED" that reaches the shown shop is passed on as onFightPressed.

#include "engine/core/Event.h"
#include "framework/events/EventisParams.h"
#include "framework/singletons/BehaviourSingleton.h"

class UIShopLogic : public Zarn::OrrinSingleton::BehaviourSingleton<UIShopLogic> {
 public:
  void Show();
  void Hide();

  engine::Event<> onFightPressed;

 protected:
  void OnCreate() override;

 private:
  void HandleFightPressed();
};
