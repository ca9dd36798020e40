#pragma once
// UICoinLogic: the coin toss screen (a component singleton of the level scene). The player
// calls head or tail; the coin shows a uniformly drawn side, and after resultDelay real
// seconds onResult says whether the call was right and resultAction runs. A call during a
// toss is ignored. The screen hides itself at creation.

#include "engine/anim/Animator.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/singletons/BehaviourSingleton.h"

class UICoinLogic : public Zarn::OrrinSingleton::BehaviourSingleton<UICoinLogic> {
 public:
  void Show();
  void Hide();
  // The player's call: true for head.
  void Call(bool head);

  engine::Ref<engine::Animator> coinAnimator;
  engine::Ref<engine::Button> headButton;
  engine::Ref<engine::Button> tailButton;
  float resultDelay = 1.0f;  // seconds of real time
  engine::CallbackList<> resultAction;
  engine::Event<bool> onResult;

  bool IsDroped() const { return isDroped; }

 protected:
  void OnCreate() override;

 private:
  void Toss();

  bool expected = false;
  bool isDroped = false;
};
