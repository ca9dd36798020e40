#include "game/scenes/LevelScreens.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventisSender.h"
#include "game/records/EventsGame.h"
#include "game/meta/UICoinLogic.h"
#include "game/meta/UICurrency.h"
#include "game/meta/UIFightButton.h"
#include "game/meta/UIShipBuyButton.h"
#include "game/meta/UIShopLogic.h"
#include "game/presentation/LevelEndScreen.h"
#include "game/presentation/UIAmmoBar.h"
#include "game/presentation/UIPlayerHealthBar.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LevelScreensLayout.h"

namespace {

engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = layout.anchor;
  rect->anchoredPosition = layout.position;
  rect->sizeDelta = layout.size;
  return o;
}

engine::SceneObject* ImageWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = Widget(parent, name, layout);
  o->AddComponent<engine::Image>()->color = layout.color;
  return o;
}

engine::SceneObject* Stretch(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return o;
}

// The widget's label, filling it: the layout's text, font size and text colour.
engine::Text* Label(engine::SceneObject& parent, const WidgetLayout& layout) {
  engine::SceneObject* o = Stretch(parent, "Label");
  auto* label = o->AddComponent<engine::Text>();
  label->text = layout.text;
  label->fontSize = layout.fontSize;
  label->color = layout.textColor;
  label->alignment = engine::TextAlignment::MiddleCenter;
  return label;
}

engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const WidgetLayout& layout) {
  engine::SceneObject* o = ImageWidget(parent, name, layout);
  auto* button = o->AddComponent<engine::Button>();
  Label(*o, layout);
  return button;
}

void BuildStart(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::Button* start = ButtonWidget(canvas, "StartButton", layout.startButton);
  auto* sender = start->GetSceneObject().AddComponent<Zarn::Eventis::EventisSender>();
  engine::Ref<Zarn::Eventis::EventisSender> ref(sender);
  start->onClick.Add([ref] {
    if (!ref) return;
    ref->Send(EventsGame::OnStartLVLPressed);
    ref->GetSceneObject().SetActive(false);
  });
}

void BuildShop(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* shop = Stretch(canvas, "Shop");
  engine::SceneObject* fight = ImageWidget(*shop, "FightButton", layout.fightButton);
  auto* fightButton = fight->AddComponent<engine::Button>();
  fight->AddComponent<engine::CanvasGroup>();
  Label(*fight, layout.fightButton);
  auto* fightLogic = fight->AddComponent<UIFightButton>();
  fightLogic->button = fightButton;

  engine::SceneObject* buy = ImageWidget(*shop, "BuyButton", layout.buyButton);
  auto* buyButton = buy->AddComponent<engine::Button>();
  buy->AddComponent<engine::CanvasGroup>();
  engine::Text* cost = Label(*buy, layout.buyButton);
  engine::SceneObject* ad = ImageWidget(*buy, "AdMark", layout.adMark);
  auto* buyLogic = buy->AddComponent<UIShipBuyButton>();
  buyLogic->cost = 100;
  buyLogic->costLabel = cost;
  buyLogic->button = buyButton;
  buyLogic->adBtn = ad;
  buyLogic->disableOnPress = true;
  // UIShopLogic hides its own object at creation; it is added last so the buttons exist.
  shop->AddComponent<UIShopLogic>();
}

void BuildCoins(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* coins = ImageWidget(canvas, "Coins", layout.coins);
  engine::Text* label = Label(*coins, layout.coins);
  coins->AddComponent<UICurrency>()->label = label;
}

void BuildCoinToss(engine::SceneObject& canvas) {
  engine::SceneObject* toss = Stretch(canvas, "CoinToss");
  toss->AddComponent<UICoinLogic>();
}

void BuildEnd(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* host = Stretch(canvas, "LevelEnd");
  engine::SceneObject* panel = ImageWidget(*host, "Panel", layout.endPanel);
  engine::SceneObject* titleBox = Widget(*panel, "Title", layout.endTitle);
  engine::Text* title = Label(*titleBox, layout.endTitle);
  engine::Button* next = ButtonWidget(*panel, "Next", layout.nextButton);
  engine::Button* retry = ButtonWidget(*panel, "Retry", layout.retryButton);
  auto* screen = host->AddComponent<LevelEndScreen>();
  screen->panel = panel;
  screen->title = title;
  screen->nextButton = next;
  screen->retryButton = retry;
}

UIAmmoBar* BuildShotCounter(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* bar = ImageWidget(canvas, "Shots", layout.shotCounter);
  engine::Text* count = Label(*bar, layout.shotCounter);
  auto* shots = bar->AddComponent<UIAmmoBar>();
  shots->ammoes = count;
  bar->SetActive(false);  // shown by the player's handler on its turn
  return shots;
}

// A side's health: a dark track with a fill that shrinks as the side's ships take hits.
void BuildHealthBar(engine::SceneObject& canvas, const char* name, EPlayerType side, const WidgetLayout& layout) {
  engine::SceneObject* bar = ImageWidget(canvas, name, layout);
  engine::SceneObject* front = Stretch(*bar, "Fill");
  auto* image = front->AddComponent<engine::Image>();
  image->color = layout.fillColor;
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  auto* health = bar->AddComponent<UIPlayerHealthBar>();
  health->target = side;
  health->foreground = image;
}

}  // namespace

UIAmmoBar* LevelScreens::Build() {
  const LevelScreensLayout& layout = AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName);
  engine::SceneObject* canvas = engine::SceneObject::Create("Screens");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = layout.referenceResolution;
  c->matchWidthOrHeight = layout.matchWidthOrHeight;
  canvas->AddComponent<engine::RectTransform>();
  BuildCoins(*canvas, layout);
  BuildHealthBar(*canvas, "EnemyHealth", EPlayerType::AI, layout.enemyHealth);
  BuildHealthBar(*canvas, "OwnHealth", EPlayerType::Human, layout.ownHealth);
  BuildShop(*canvas, layout);
  BuildCoinToss(*canvas);
  UIAmmoBar* shots = BuildShotCounter(*canvas, layout);
  BuildStart(*canvas, layout);
  BuildEnd(*canvas, layout);
  return shots;
}
