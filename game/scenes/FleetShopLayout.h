#pragma once
// FleetShopLayout: the fleet shop's controls beside the buy and fight buttons (FleetShop),
// authored as content/Game/Layout/FleetShop.json:
//   {"type": "FleetShopLayout", "name": "FleetShop",
//    "scrapButton": <widget with text>, "scrapChoose": "Tap a ship", "scrapConfirm": "Scrap +",
//    "skinButton": <widget: image and font>, "skinSwatch": <widget: image>,
//    "skinNext": <widget with text>, "skinOwned": "Wear ", "skinWorn": "Worn: ", "skinConfirm": "Pay "}
// (<widget>: WidgetLayout, on the shop screen.) The texts are the labels' beginnings; the
// game writes the refund, the colour's name or its price after them. Every value is
// optional; the member initialisers are the defaults.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/scenes/ScreenLayouts.h"
#include "game/scenes/WidgetLayout.h"

class FleetShopLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "FleetShop";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  WidgetLayout scrapButton{.anchor = {0.5f, 0.042f}, .position = {-260, 0}, .size = {420, 120},
                           .color = {0.55f, 0.3f, 0.25f, 1}, .look = "button.danger", .text = "Scrap", .fontSize = 48};
  std::string scrapChoose = "Tap a ship";
  std::string scrapConfirm = "Scrap +";
  WidgetLayout skinButton{.anchor = {0.5f, 0.042f}, .position = {130, 0}, .size = {320, 120},
                          .color = screen_colors::kPanel, .look = "button.option", .fontSize = 40};
  WidgetLayout skinSwatch{.anchor = {0, 0.5f}, .position = {36, 0}, .size = {44, 44}, .look = "icon.ship"};
  WidgetLayout skinNext{.anchor = {0.5f, 0.042f}, .position = {350, 0}, .size = {110, 120},
                        .color = screen_colors::kPanel, .look = "button.option", .text = ">", .fontSize = 56};
  std::string skinOwned = "Wear ";
  std::string skinWorn = "Worn: ";
  std::string skinConfirm = "Pay ";

 private:
  std::vector<LookUse> lookUses_;
};
