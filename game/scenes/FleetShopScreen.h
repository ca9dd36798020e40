#pragma once
// FleetShopScreen: the shop screen's scrap control (UIShipScrapButton) and colour offers
// (UISkinButton: the offer's button with its swatch, and the next-offer button), laid out by
// FleetShopLayout, under the shop's root beside the buy and fight buttons.

namespace engine {
class SceneObject;
}

class FleetShopScreen {
 public:
  static void Build(engine::SceneObject& shop);
};
