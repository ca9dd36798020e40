#pragma once
// ShopScreen: the fleet-building screen the rules show between the start and the fight: the
// fight button and the buy button (its price from MonetizationSettings; the ad mark shows
// when the balance is short of it), under the shop's root (UIShopLogic, hidden at creation).
// The tutorial's lessons point at and lock these buttons.

class LevelScreensLayout;
class UIFightButton;
class UIShipBuyButton;

namespace engine {
class SceneObject;
}

struct ShopButtons {
  UIFightButton* fight = nullptr;
  UIShipBuyButton* buy = nullptr;
};

class ShopScreen {
 public:
  static ShopButtons Build(engine::SceneObject& canvas, const LevelScreensLayout& layout);
};
