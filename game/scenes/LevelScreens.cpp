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

namespace {

using engine::Color;
using engine::Vector2;

// Sizes are pixels of the 1080 x 1920 reference screen.
engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                            Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::Create(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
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

engine::Text* Label(engine::SceneObject& parent, const std::string& text, int size, Color color = Color::White()) {
  engine::SceneObject* o = Stretch(parent, "Label");
  auto* label = o->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = engine::TextAlignment::MiddleCenter;
  return label;
}

engine::Button* ButtonWidget(engine::SceneObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                             Vector2 position, Vector2 size, Color color) {
  engine::SceneObject* o = Widget(parent, name, anchor, position, size);
  o->AddComponent<engine::Image>()->color = color;
  auto* button = o->AddComponent<engine::Button>();
  Label(*o, text, 64);
  return button;
}

const Color kPanel{0.04f, 0.12f, 0.2f, 0.82f};
const Color kGo{0.15f, 0.62f, 0.3f, 1};
const Color kBuy{0.9f, 0.62f, 0.15f, 1};
const Color kRetry{0.75f, 0.25f, 0.2f, 1};

void BuildStart(engine::SceneObject& canvas) {
  engine::Button* start = ButtonWidget(canvas, "StartButton", "Start", {0.5f, 0.12f}, {0, 0}, {520, 170}, kGo);
  auto* sender = start->GetSceneObject().AddComponent<Zarn::Eventis::EventisSender>();
  engine::Ref<Zarn::Eventis::EventisSender> ref(sender);
  start->onClick.Add([ref] {
    if (!ref) return;
    ref->Send(EventsGame::OnStartLVLPressed);
    ref->GetSceneObject().SetActive(false);
  });
}

void BuildShop(engine::SceneObject& canvas) {
  engine::SceneObject* shop = Stretch(canvas, "Shop");
  engine::SceneObject* fight = Widget(*shop, "FightButton", {0.5f, 0.12f}, {180, 0}, {420, 170});
  fight->AddComponent<engine::Image>()->color = kGo;
  auto* fightButton = fight->AddComponent<engine::Button>();
  fight->AddComponent<engine::CanvasGroup>();
  Label(*fight, "Fight", 64);
  auto* fightLogic = fight->AddComponent<UIFightButton>();
  fightLogic->button = fightButton;

  engine::SceneObject* buy = Widget(*shop, "BuyButton", {0.5f, 0.12f}, {-260, 0}, {420, 170});
  buy->AddComponent<engine::Image>()->color = kBuy;
  auto* buyButton = buy->AddComponent<engine::Button>();
  buy->AddComponent<engine::CanvasGroup>();
  engine::Text* cost = Label(*buy, "", 56);
  engine::SceneObject* ad = Widget(*buy, "AdMark", {1, 1}, {-30, -30}, {60, 60});
  ad->AddComponent<engine::Image>()->color = {0.95f, 0.95f, 0.95f, 1};
  auto* buyLogic = buy->AddComponent<UIShipBuyButton>();
  buyLogic->cost = 100;
  buyLogic->costLabel = cost;
  buyLogic->button = buyButton;
  buyLogic->adBtn = ad;
  buyLogic->disableOnPress = true;
  // UIShopLogic hides its own object at creation; it is added last so the buttons exist.
  shop->AddComponent<UIShopLogic>();
}

void BuildCoins(engine::SceneObject& canvas) {
  engine::SceneObject* coins = Widget(canvas, "Coins", {1, 1}, {-170, -90}, {300, 110});
  coins->AddComponent<engine::Image>()->color = kPanel;
  engine::Text* label = Label(*coins, "0", 56, {1.0f, 0.85f, 0.3f, 1});
  coins->AddComponent<UICurrency>()->label = label;
}

void BuildCoinToss(engine::SceneObject& canvas) {
  engine::SceneObject* toss = Stretch(canvas, "CoinToss");
  toss->AddComponent<UICoinLogic>();
}

void BuildEnd(engine::SceneObject& canvas) {
  engine::SceneObject* host = Stretch(canvas, "LevelEnd");
  engine::SceneObject* panel = Widget(*host, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 640});
  panel->AddComponent<engine::Image>()->color = kPanel;
  engine::SceneObject* titleBox = Widget(*panel, "Title", {0.5f, 0.72f}, {0, 0}, {760, 180});
  engine::Text* title = Label(*titleBox, "", 110);
  engine::Button* next = ButtonWidget(*panel, "Next", "Next", {0.5f, 0.25f}, {0, 0}, {460, 160}, kGo);
  engine::Button* retry = ButtonWidget(*panel, "Retry", "Retry", {0.5f, 0.25f}, {0, 0}, {460, 160}, kRetry);
  auto* screen = host->AddComponent<LevelEndScreen>();
  screen->panel = panel;
  screen->title = title;
  screen->nextButton = next;
  screen->retryButton = retry;
}

UIAmmoBar* BuildShotCounter(engine::SceneObject& canvas) {
  engine::SceneObject* bar = Widget(canvas, "Shots", {0.5f, 0.12f}, {0, 0}, {520, 150});
  bar->AddComponent<engine::Image>()->color = kPanel;
  engine::Text* count = Label(*bar, "", 72, {1.0f, 0.85f, 0.3f, 1});
  auto* shots = bar->AddComponent<UIAmmoBar>();
  shots->ammoes = count;
  bar->SetActive(false);  // shown by the player's handler on its turn
  return shots;
}

// A side's health: a dark track with a fill that shrinks as the side's ships take hits.
void BuildHealthBar(engine::SceneObject& canvas, const char* name, EPlayerType side, float y, Color fill) {
  engine::SceneObject* bar = Widget(canvas, name, {0.5f, 1}, {-120, y}, {560, 46});
  bar->AddComponent<engine::Image>()->color = kPanel;
  engine::SceneObject* front = Stretch(*bar, "Fill");
  auto* image = front->AddComponent<engine::Image>();
  image->color = fill;
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Horizontal;
  auto* health = bar->AddComponent<UIPlayerHealthBar>();
  health->target = side;
  health->foreground = image;
}

}  // namespace

UIAmmoBar* LevelScreens::Build() {
  engine::SceneObject* canvas = engine::SceneObject::Create("Screens");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = {1080, 1920};
  c->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<engine::RectTransform>();
  BuildCoins(*canvas);
  BuildHealthBar(*canvas, "EnemyHealth", EPlayerType::AI, -70, {0.86f, 0.24f, 0.2f, 1});
  BuildHealthBar(*canvas, "OwnHealth", EPlayerType::Human, -130, {0.2f, 0.5f, 0.9f, 1});
  BuildShop(*canvas);
  BuildCoinToss(*canvas);
  UIAmmoBar* shots = BuildShotCounter(*canvas);
  BuildStart(*canvas);
  BuildEnd(*canvas);
  return shots;
}
