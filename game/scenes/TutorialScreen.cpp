/*
 * Builds the tutorial's prompts, hands and three lessons, and ties them to one controller. Each
 * lesson is a stage component that gets a hand, a prompt and its pulse, and the buying and merging
 * lessons also get the shop's two buttons. Shooting and merging share one hand on the canvas,
 * while buying has its own on the buy button. Prompts and hands start inactive and wait for the
 * stages to show them.
 */
#include "game/scenes/TutorialScreen.h"

#include <string>

#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/TutorialController.h"
#include "game/meta/TutorialStageMerging.h"
#include "game/meta/TutorialStageShipAdds.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/ships/IShipPlacer.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"
#include "game/scenes/ShopScreen.h"

using namespace screen_widgets;

namespace {

// The hand glyph, its pivot at the fingertip; it only shows (taps go through it).
engine::RectTransform* Hand(engine::SceneObject& parent, const char* name, const WidgetLayout& layout,
                            engine::Vector2 fingertip) {
  engine::SceneObject* o = Widget(parent, name, layout);
  auto* rect = o->GetComponent<engine::RectTransform>();
  // With the pivot at the fingertip, placing the hand puts the fingertip on the target, and the
  // pulse scales around that point instead of drifting off it.
  rect->pivot = fingertip;
  Label(*o, layout)->raycastTarget = false;
  o->SetActive(false);
  return rect;
}

// A lesson's prompt: a panel with its text, shown by its stage.
engine::SceneObject* Prompt(engine::SceneObject& canvas, const char* name, const WidgetLayout& layout) {
  engine::SceneObject* panel = &Decoration(canvas, name, layout)->GetSceneObject();
  Label(*panel, layout)->raycastTarget = false;
  panel->SetActive(false);
  return panel;
}

template <class Stage>
Stage* Lesson(engine::SceneObject& tutorial, const char* name, engine::RectTransform* hand,
              engine::SceneObject* prompt) {
  // Created inactive, so the stage's fields, set here and by the callers, are all in place before
  // the controller activates it.
  engine::SceneObject* o = engine::SceneObject::Create(name, &tutorial.GetTransform(), false);
  auto* stage = o->AddComponent<Stage>();
  stage->handle = hand;
  stage->prompt = prompt;
  return stage;
}

// The hand's pulse of a lesson: to `factor` of its size over the layout's half period, eased.
template <class Lesson>
void SetPulse(Lesson& stage, float factor, const TutorialLayout& layout) {
  // The factor is relative to the hand's normal size: above 1 the hand swells, below 1 it shrinks.
  stage.scaleFactor = factor;
  stage.scaleDuration = layout.pulseSeconds;
  stage.curve = engine::Ease::InOutSine;
}

TutorialStageShooting* Shooting(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand,
                                engine::SceneObject* prompt) {
  auto* stage = Lesson<TutorialStageShooting>(tutorial, "ShootingLesson", hand, prompt);
  stage->handleOffset = layout.shootingOffset;
  SetPulse(*stage, layout.pulseScale, layout);
  return stage;
}

TutorialStageShipAdds* ShipAdding(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand,
                                  engine::SceneObject* prompt, const ShopButtons& shop) {
  auto* stage = Lesson<TutorialStageShipAdds>(tutorial, "ShipAddingLesson", hand, prompt);
  stage->buyButton = shop.buy;
  stage->fightButton = shop.fight;
  SetPulse(*stage, layout.pulseScale, layout);
  return stage;
}

TutorialStageMerging* Merging(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand,
                              engine::SceneObject* prompt, const ShopButtons& shop) {
  auto* stage = Lesson<TutorialStageMerging>(tutorial, "MergingLesson", hand, prompt);
  stage->playButton = shop.fight;
  stage->buyButton = shop.buy;
  stage->handleOffset = layout.mergingOffset;
  stage->tutorDelay = layout.mergeDelay;
  stage->handleDuration = layout.mergeMoveSeconds;
  // The inverse turns the swelling into a shrinking of the same ratio: a pulseScale of 1.25 gives
  // 0.8.
  SetPulse(*stage, 1.0f / layout.pulseScale, layout);  // the hand presses down before it drags
  return stage;
}

}  // namespace

void TutorialScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout, const ShopButtons& shop) {
  const TutorialLayout& lessons = layout.tutorial;
  engine::SceneObject* tutorial = Stretch(canvas, "Tutorial");
  engine::SceneObject* shooting = Prompt(canvas, ShootingPromptName, lessons.shootingPrompt);
  engine::SceneObject* buying = Prompt(canvas, "BuyingPrompt", lessons.buyingPrompt);
  engine::SceneObject* merging = Prompt(canvas, "MergingPrompt", lessons.mergingPrompt);
  // Made after the prompts, so the hand is drawn over them.
  engine::RectTransform* hand = Hand(canvas, "Hand", lessons.hand, lessons.fingertip);
  // As a child of the button the hand moves and hides with it. Without a buy button there is no
  // such hand, and the buying lesson receives null.
  engine::RectTransform* buyHand =
      shop.buy ? Hand(shop.buy->GetSceneObject(), "BuyHand", lessons.buyHand, lessons.fingertip) : nullptr;
  auto* controller = tutorial->AddComponent<TutorialController>();
  // The prompts are listed in the same order as the stages added below; keep the two in step,
  // since the order of the stages is the order of the lessons.
  controller->prompts = {shooting, buying, merging};
  controller->stages.emplace_back(Shooting(*tutorial, lessons, hand, shooting));
  controller->stages.emplace_back(ShipAdding(*tutorial, lessons, buyHand, buying, shop));
  controller->stages.emplace_back(Merging(*tutorial, lessons, hand, merging, shop));
}
