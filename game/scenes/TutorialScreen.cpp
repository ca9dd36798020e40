/*
 * Builds the tutorial's root, its pointing hands and its three lessons, and lists the lessons in
 * the controller. The shooting and merging lessons share one hand on the canvas, while ship adding
 * has its own on the buy button. Each lesson is made by the same helper, then gets its offsets,
 * times and shop buttons from the layout and from ShopButtons, so the shop has to be built first.
 */
#include "game/scenes/TutorialScreen.h"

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

engine::RectTransform* Hand(engine::SceneObject& parent, const char* name, const WidgetLayout& layout) {
  engine::Image* image = Decoration(parent, name, layout);
  // Hands start hidden, so none is seen before a lesson needs it.
  image->GetSceneObject().SetActive(false);
  return image->GetSceneObject().GetComponent<engine::RectTransform>();
}

// Works for any component with a `handle` field that accepts the hand. The object is created
// inactive, so the fields the callers set afterwards are in place before the controller activates
// the lesson.
template <class Stage>
Stage* Lesson(engine::SceneObject& tutorial, const char* name, engine::RectTransform* hand) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &tutorial.GetTransform(), false);
  auto* stage = o->AddComponent<Stage>();
  stage->handle = hand;
  return stage;
}

// The hand's pulse of a lesson: to `factor` of its size over the layout's half period, eased.
template <class Lesson>
void SetPulse(Lesson& stage, float factor, const TutorialLayout& layout) {
  // Inside this function the template parameter Lesson hides the helper of the same name. The type
  // only needs these three fields.
  stage.scaleFactor = factor;
  stage.scaleDuration = layout.pulseSeconds;
  stage.curve = engine::Ease::InOutSine;
}

TutorialStageShooting* Shooting(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand) {
  auto* stage = Lesson<TutorialStageShooting>(tutorial, "ShootingLesson", hand);
  stage->handleOffset = layout.shootingOffset;
  SetPulse(*stage, layout.pulseScale, layout);
  return stage;
}

TutorialStageShipAdds* ShipAdding(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand,
                                  const ShopButtons& shop) {
  auto* stage = Lesson<TutorialStageShipAdds>(tutorial, "ShipAddingLesson", hand);
  stage->buyButton = shop.buy;
  // This lesson sets no hand offset, as its hand already sits on the button it points at.
  stage->fightButton = shop.fight;
  SetPulse(*stage, layout.pulseScale, layout);
  return stage;
}

TutorialStageMerging* Merging(engine::SceneObject& tutorial, const TutorialLayout& layout, engine::RectTransform* hand,
                              const ShopButtons& shop) {
  auto* stage = Lesson<TutorialStageMerging>(tutorial, "MergingLesson", hand);
  stage->playButton = shop.fight;
  stage->buyButton = shop.buy;
  stage->handleOffset = layout.mergingOffset;
  stage->tutorDelay = layout.mergeDelay;
  stage->handleDuration = layout.mergeMoveSeconds;
  // The reciprocal turns growth into shrinking: a pulse scale of 1.25 gives 0.8.
  SetPulse(*stage, 1.0f / layout.pulseScale, layout);  // the hand presses down before it drags
  return stage;
}

}  // namespace

void TutorialScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout, const ShopButtons& shop) {
  const TutorialLayout& lessons = layout.tutorial;
  engine::SceneObject* tutorial = Stretch(canvas, "Tutorial");
  // A child of the canvas and not of the tutorial's root, made after it, so it is drawn later than
  // the widgets already there.
  engine::RectTransform* hand = Hand(canvas, "Hand", lessons.hand);
  // As a child of the buy button this hand moves and hides with it. Without a buy button the ship
  // adding lesson gets a null hand.
  engine::RectTransform* buyHand = shop.buy ? Hand(shop.buy->GetSceneObject(), "BuyHand", lessons.buyHand) : nullptr;
  auto* controller = tutorial->AddComponent<TutorialController>();
  controller->stages.emplace_back(Shooting(*tutorial, lessons, hand));
  controller->stages.emplace_back(ShipAdding(*tutorial, lessons, buyHand, shop));
  controller->stages.emplace_back(Merging(*tutorial, lessons, hand, shop));
}
