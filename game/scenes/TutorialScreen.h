#pragma once
// TutorialScreen: the tutorial on the screen canvas: the controller with its three lessons in
// the order a new player meets them (shooting, ship adding, merging; each on its own inactive
// object, the due one activated by the controller), the hand that points at cells and ships
// (anchored at the canvas centre, where the lessons place it) and the hand over the buy
// button, each the icon font's pointing hand with its fingertip on the point it means; and
// each lesson's prompt panel, shown while its hand is shown (the shooting one,
// "ShootingPrompt", in the band under the field that the aim view keeps clear of cells). The
// hands and the prompts only show: taps go through them.

class LevelScreensLayout;
struct ShopButtons;

namespace engine {
class SceneObject;
}

class TutorialScreen {
 public:
  static constexpr const char* ShootingPromptName = "ShootingPrompt";

  // Call after the shop (the lessons lock its buttons) and after every other widget, so the
  // hands are drawn on top.
  static void Build(engine::SceneObject& canvas, const LevelScreensLayout& layout, const ShopButtons& shop);
};
