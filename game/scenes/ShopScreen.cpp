/*
 * Builds the shop's widgets under one stretched root and returns the logic components of the fight
 * and buy buttons, so that the caller can hand them on to the tutorial. Both buttons start from
 * the same base of image, button and canvas group, and their logic is added on top of it.
 */
#include "game/scenes/ShopScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/meta/UIShopLogic.h"
#include "game/scenes/FleetShopScreen.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

// The buttons fade out with their canvas group while they cannot be pressed.
engine::SceneObject* FadingButton(engine::SceneObject& shop, const char* name, const WidgetLayout& layout) {
  engine::SceneObject* o = ImageWidget(shop, name, layout);
  ApplyLook(*o->AddComponent<engine::Button>(), layout.look);
  o->AddComponent<engine::CanvasGroup>();
  return o;
}

UIFightButton* BuildFight(engine::SceneObject& shop, const WidgetLayout& layout) {
  engine::SceneObject* fight = FadingButton(shop, "FightButton", layout);
  Label(*fight, layout);
  auto* logic = fight->AddComponent<UIFightButton>();
  // FadingButton has already added the Button, so this lookup finds it; the logic must come after
  // that call.
  logic->button = fight->GetComponent<engine::Button>();
  return logic;
}

UIShipBuyButton* BuildBuy(engine::SceneObject& shop, const LevelScreensLayout& layout) {
  engine::SceneObject* buy = FadingButton(shop, "BuyButton", layout.buyButton);
  Caption(*buy, "ShipIcon", layout.buyShipIcon);
  // The price and its coin share one parent, apart from the ad mark, so the logic can handle each
  // group as a single object.
  engine::SceneObject* price = Stretch(*buy, "PriceTag");
  engine::Text* cost = Caption(*price, "Price", layout.buyPrice);
  Caption(*price, "CoinIcon", layout.buyCoinIcon);
  engine::SceneObject* ad = Widget(*buy, "AdMark", layout.adMark);
  Caption(*ad, "AdIcon", layout.adIcon);
  Caption(*ad, "Free", layout.adFree);
  auto* logic = buy->AddComponent<UIShipBuyButton>();
  logic->priceTag = price;
  const MonetizationSettings* coins = MonetizationSettings::Instance();
  // With no settings asset the ship costs 0 and the button still locks after one press, the
  // stricter of the two rules.
  logic->cost = coins ? coins->shipCost : 0;
  logic->disableOnPress = coins ? coins->oneShipPerLevel : true;
  logic->costLabel = cost;
  logic->button = buy->GetComponent<engine::Button>();
  logic->adBtn = ad;
  return logic;
}

}  // namespace

ShopButtons ShopScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* shop = Stretch(canvas, "Shop");
  ShopButtons buttons;
  buttons.fight = BuildFight(*shop, layout.fightButton);
  buttons.buy = BuildBuy(*shop, layout);
  FleetShopScreen::Build(*shop);
  // UIShopLogic hides its own object at creation; it is added last so the buttons exist.
  shop->AddComponent<UIShopLogic>();
  return buttons;
}
