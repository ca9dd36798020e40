/*
 * Builds the coin toss widgets under a full-size "CoinToss" object and wires them to UICoinLogic
 * on that object. The logic gets the coin's animator, the two buttons and the result delay as
 * plain pointers and values, so the widgets are made before it is filled in. CoinStates makes a
 * new controller for each call of Build.
 */
#include "game/scenes/CoinTossScreen.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/meta/UICoinLogic.h"
#include "game/presentation/UIFitScreen.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

// Idle until a toss; then the side that came up, until the next toss.
std::shared_ptr<const engine::AnimatorController> CoinStates() {
  auto states = std::make_shared<engine::AnimatorController>("Coin");
  states->AddTrigger("Head").AddTrigger("Tail");
  states->AddState("Idle", 1.0f, true);
  states->AddState("Head", 1.0f, true);
  states->AddState("Tail", 1.0f, true);
  // Trigger and state share one name, so "Head" fires the move to "Head" from whatever state the
  // coin is in. With canTransitionToSelf, a second "Head" in a row enters the state again.
  for (const char* side : {"Head", "Tail"}) {
    states->AddAnyStateTransition(side).When(engine::AnimatorCondition::TriggerSet(side)).canTransitionToSelf = true;
  }
  return states;
}

}  // namespace

void CoinTossScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  const CoinTossLayout& toss = layout.coinToss;
  engine::SceneObject* screen = Stretch(canvas, "CoinToss");
  engine::SceneObject* panel = ImageWidget(*screen, "Panel", toss.panel);
  panel->AddComponent<UIFitScreen>();  // whole on a phone turned on its side
  engine::SceneObject* coin = ImageWidget(*panel, "Coin", toss.coin);
  auto* animator = coin->AddComponent<engine::Animator>();
  animator->SetController(CoinStates());
  auto* logic = screen->AddComponent<UICoinLogic>();
  logic->coinAnimator = animator;
  logic->headButton = ButtonWidget(*panel, "Head", toss.headButton);
  logic->tailButton = ButtonWidget(*panel, "Tail", toss.tailButton);
  logic->resultDelay = toss.resultDelay;
}
