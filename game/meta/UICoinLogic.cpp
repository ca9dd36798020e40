/*
 * Turns a button press into a guess, draws the side at once and reports it after the animation
 * delay. isDroped locks the guess in between, so the side drawn is compared with the call that
 * started the toss.
 */
#include "game/meta/UICoinLogic.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/util/DelayAction.h"

void UICoinLogic::OnCreate() {
  BehaviourSingleton<UICoinLogic>::OnCreate();
  engine::Ref<UICoinLogic> self(this);
  if (engine::Button* head = headButton.Get()) head->onClick.Add([self] {
      if (self) self->Call(true);
    });
  if (engine::Button* tail = tailButton.Get()) tail->onClick.Add([self] {
      if (self) self->Call(false);
    });
  Hide();
}

void UICoinLogic::Show() { GetSceneObject().SetActive(true); }

void UICoinLogic::Hide() { GetSceneObject().SetActive(false); }

void UICoinLogic::Call(bool head) {
  if (isDroped) return;
  expected = head;
  Toss();
}

void UICoinLogic::Toss() {
  // The range yields 0 or 1, and 1 means head.
  bool head = engine::Random::Range(0, 2) == 1;
  if (engine::Animator* coin = coinAnimator.Get()) coin->SetTrigger(head ? "Head" : "Tail");
  isDroped = true;
  engine::Ref<UICoinLogic> self(this);
  DelayAction::Call(
      [self, head] {
        UICoinLogic* logic = self.Get();
        if (!logic) return;
        if (!logic->onResult.Empty()) logic->onResult.Invoke(head == logic->expected);
        // Unlocked between the two notifications: a call made from onResult is still ignored,
        // while resultAction may start a new toss.
        logic->isDroped = false;
        logic->resultAction.Invoke();
      },
      resultDelay);
}
