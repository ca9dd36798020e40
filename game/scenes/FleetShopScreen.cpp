/*
 * Adds the scrap button and the skin offers to the shop's root. Build finds the authored layout
 * once and hands it to both builders, which create the widgets and then fill a logic component
 * with pointers to them and the texts it shows.
 */
#include "game/scenes/FleetShopScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/meta/UIShipScrapButton.h"
#include "game/meta/UISkinButton.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/FleetShopLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

void BuildScrap(engine::SceneObject& shop, const FleetShopLayout& layout) {
  engine::SceneObject* scrap = ImageWidget(shop, "ScrapButton", layout.scrapButton);
  auto* button = scrap->AddComponent<engine::Button>();
  ApplyLook(*button, layout.scrapButton.look);
  scrap->AddComponent<engine::CanvasGroup>();
  auto* logic = scrap->AddComponent<UIShipScrapButton>();
  logic->button = button;
  logic->label = Label(*scrap, layout.scrapButton);
  logic->idleText = layout.scrapButton.text;
  logic->chooseText = layout.scrapChoose;
  logic->confirmText = layout.scrapConfirm;
}

void BuildSkins(engine::SceneObject& shop, const FleetShopLayout& layout) {
  // One UISkinButton serves two buttons, so it sits on their common parent instead of on either of
  // them.
  engine::SceneObject* offers = Stretch(shop, "SkinOffers");
  engine::Button* skin = ButtonWidget(*offers, "SkinButton", layout.skinButton);
  engine::Button* next = ButtonWidget(*offers, "SkinNext", layout.skinNext);
  auto* logic = offers->AddComponent<UISkinButton>();
  logic->button = skin;
  logic->nextButton = next;
  // ButtonWidget returns only the button, so the text it made is looked up among the button's
  // children. The swatch is added to the same button afterwards.
  logic->label = skin->GetSceneObject().GetComponentInChildren<engine::Text>(true);
  logic->swatch = Decoration(skin->GetSceneObject(), "SkinSwatch", layout.skinSwatch);
  logic->ownedText = layout.skinOwned;
  logic->wornText = layout.skinWorn;
  logic->confirmText = layout.skinConfirm;
}

}  // namespace

void FleetShopScreen::Build(engine::SceneObject& shop) {
  const FleetShopLayout& layout = AuthoredLayout<FleetShopLayout>::Find(FleetShopLayout::AssetName);
  BuildScrap(shop, layout);
  BuildSkins(shop, layout);
}
