/*
 * Builds the battle HUD and registers the templates its bars are filled from. Build places the
 * fixed widgets from the layout it is given, while the template builders receive only a root
 * object and so look the layouts up through Layout and Labels. Bars and templates are tied
 * together by name alone: the stages bar and the ships bars hold names that RegisterTemplates must
 * have registered before they are instantiated. Build returns the shot counter so that the caller
 * can pass it on.
 */
#include "game/scenes/HudScreen.h"

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/UICurrency.h"
#include "game/meta/UILevelNumber.h"
#include "game/meta/UIStage.h"
#include "game/meta/UIStagesBar.h"
#include "game/presentation/UIAmmoBar.h"
#include "game/presentation/UIPlayerHealthBar.h"
#include "game/presentation/UIRowLayout.h"
#include "game/presentation/UIShipItem.h"
#include "game/presentation/UIShipsBar.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/BattleSpeedButton.h"
#include "game/scenes/CalloutScreen.h"
#include "game/scenes/CalloutsLayout.h"
#include "game/scenes/CaptionWidget.h"
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

const LevelScreensLayout& Layout() { return AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName); }
const CalloutsLayout& Labels() { return AuthoredLayout<CalloutsLayout>::Find(CalloutsLayout::AssetName); }

// Gives a template's root its rect and size; the builders below call it before they add images or
// children.
engine::RectTransform* RootRect(engine::SceneObject& root, engine::Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  return rect;
}

// A stage marker: its own colour, a "Done" fill shown once the stage is finished, and over
// both its number (written by the bar) or, on the last stage, the trophy.
void BuildStage(engine::SceneObject& root, const WidgetLayout& look, bool last) {
  const StagesBarLayout& bar = Layout().stagesBar;
  const StageLabelsLayout& labels = Labels().stages;
  RootRect(root, look.size);
  auto* marker = root.AddComponent<engine::Image>();
  marker->color = look.color;
  ApplyLook(*marker, look.look);
  auto* stage = root.AddComponent<UIStage>();
  // The fill is created before the number or trophy, so the later sibling lies over it and stays
  // readable when the stage is done.
  stage->completed = &Cover(root, "Done", bar.done.color)->GetSceneObject();
  // The last stage has no number label, and UIStage's number is not assigned for it.
  if (last) {
    caption_widget::Caption(root, "Trophy", labels.lastIcon);
  } else {
    stage->number = caption_widget::Caption(root, "Number", labels.number);
  }
}

// The dark gaps that split a ship's icon into its decks.
void AddDeckGaps(engine::SceneObject& icon, int decks, float deckWidth) {
  const WidgetLayout& gap = Labels().fleets.deckGap;
  // Starts at 1 because gaps lie only between decks: three decks of width 40 get gaps at 40 and
  // 80, and a single deck gets none.
  for (int i = 1; i < decks; ++i) {
    WidgetLayout place = gap;
    place.anchor = {0, 0.5f};
    place.position = {deckWidth * static_cast<float>(i), 0};
    // An authored gap height of zero or less stands for the full height of the icon.
    place.size = {gap.size.x, gap.size.y > 0 ? gap.size.y : Layout().shipsBars.icon.size.y};
    Decoration(icon, "Gap", place);
  }
}

// A ship's icon, one icon width per deck; the ships bar tints it and shows "Sunk" when the
// ship goes down.
void BuildShipIcon(engine::SceneObject& root, int decks) {
  const ShipsBarsLayout& bars = Layout().shipsBars;
  // The width grows with the deck count, so a 40 wide icon becomes 120 for three decks.
  // AddDeckGaps is given the same single-deck width, which keeps the gaps on the deck borders.
  RootRect(root, {bars.icon.size.x * static_cast<float>(decks), bars.icon.size.y});
  ApplyLook(*root.AddComponent<engine::Image>(), bars.icon.look);
  AddDeckGaps(root, decks, bars.icon.size.x);
  root.AddComponent<UIShipItem>()->destroyedImage = Cover(root, "Sunk", bars.sunk.color);
}

// The one place that forms these names, shared by the registration and the ships bars so that the
// two agree.
std::string ShipIconName(int decks) { return HudScreen::ShipIconTemplatePrefix + std::to_string(decks); }

void BuildCoins(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* coins = ImageWidget(canvas, "Coins", layout.coins);
  engine::Text* label = Label(*coins, layout.coins);
  coins->AddComponent<UICurrency>()->label = label;
}

void BuildLevelNumber(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* panel = ImageWidget(canvas, "LevelNumber", layout.levelNumber);
  // UILevelNumber goes on the label's own object, unlike UICurrency, which sits on the panel and
  // is handed its label.
  Label(*panel, layout.levelNumber)->GetSceneObject().AddComponent<UILevelNumber>();
}

// A side's health: a dark track with a fill that shrinks as the side's ships take hits, the
// side's icon and name at its left end.
void BuildHealthBar(engine::SceneObject& canvas, const char* name, EPlayerType side, const WidgetLayout& layout) {
  const HealthBarLabelsLayout& labels = Labels().healthBars;
  // Any side other than Human gets the enemy's icon and name.
  const bool own = side == EPlayerType::Human;
  engine::SceneObject* bar = ImageWidget(canvas, name, layout);
  auto* health = bar->AddComponent<UIPlayerHealthBar>();
  health->target = side;
  health->foreground = Fill(*bar, "Fill", layout.fillColor);
  caption_widget::Caption(*bar, "Icon", own ? labels.ownIcon : labels.enemyIcon);
  caption_widget::Caption(*bar, "Side", own ? labels.ownLabel : labels.enemyLabel);
}

void BuildStagesBar(engine::SceneObject& canvas, const StagesBarLayout& layout) {
  engine::SceneObject* bar = Widget(canvas, "Stages", layout.bar);
  bar->AddComponent<UIRowLayout>()->spacing = layout.spacing;
  auto* stages = bar->AddComponent<UIStagesBar>();
  stages->stagePrefab = HudScreen::StageTemplate;
  stages->lastStagePrefab = HudScreen::LastStageTemplate;
  // The stages go directly under the bar, the object that also carries the row layout spacing
  // them.
  stages->stageParent = &bar->GetTransform();
}

// The caption is a sibling of the bar: everything below the bar is the bar's to rebuild.
void BuildShipsBar(engine::SceneObject& canvas, const char* name, EPlayerType side, const WidgetLayout& place,
                   engine::Color color, float spacing) {
  const FleetLabelsLayout& labels = Labels().fleets;
  // A copy, because the authored layout is shared and the anchor and position are changed below.
  WidgetLayout caption = side == EPlayerType::Human ? labels.ownCaption : labels.enemyCaption;
  caption.anchor = place.anchor;
  // The authored caption position is an offset from the bar, raised by half the bar's height, so
  // the caption follows when the bar moves. A bar at y -200 with height 60 and an offset of 10
  // puts the caption at -160.
  caption.position = place.position + caption.position + engine::Vector2{0, place.size.y * 0.5f};
  caption_widget::Caption(canvas, std::string(name) + "Caption", caption);
  engine::SceneObject* bar = Widget(canvas, name, place);
  bar->AddComponent<UIRowLayout>()->spacing = spacing;
  auto* ships = bar->AddComponent<UIShipsBar>();
  ships->target = side;
  ships->color = color;
  // The order matters: index 0 holds the one-deck icon, index 1 the two-deck icon, and so on up to
  // LongestShip, the same limit the registration uses.
  for (int decks = 1; decks <= HudScreen::LongestShip; ++decks) ships->itemPrefabs.push_back(ShipIconName(decks));
}

UIAmmoBar* BuildShotCounter(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* bar = ImageWidget(canvas, "Shots", layout.shotCounter);
  engine::Text* count = Label(*bar, layout.shotCounter);
  auto* shots = bar->AddComponent<UIAmmoBar>();
  shots->ammoes = count;
  bar->SetActive(false);  // shown by the player's handler on its turn
  return shots;
}

void BuildPanHint(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* hint = ImageWidget(canvas, HudScreen::PanHintName, layout.panHint);
  Label(*hint, layout.panHint);
  hint->SetActive(false);  // shown by the aim view while the field can be panned
}

}  // namespace

// Layout() is called inside the lambdas, so the layout is looked up when a template is built, not
// when it is registered. The deck count is captured by value because the loop variable is gone by
// then.
void HudScreen::RegisterTemplates() {
  engine::Templates::Register(StageTemplate, [](engine::SceneObject& root) { BuildStage(root, Layout().stagesBar.stage, false); });
  engine::Templates::Register(LastStageTemplate,
                              [](engine::SceneObject& root) { BuildStage(root, Layout().stagesBar.lastStage, true); });
  for (int decks = 1; decks <= LongestShip; ++decks) {
    engine::Templates::Register(ShipIconName(decks), [decks](engine::SceneObject& root) { BuildShipIcon(root, decks); });
  }
}

// The calls set the order of siblings on the canvas, which decides what covers what where widgets
// overlap; the callouts are built first and the banner last. The layout passed in serves the bars'
// own places, while their captions and icons come from Labels.
UIAmmoBar* HudScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  CalloutScreen::BuildCallouts(canvas);
  BuildCoins(canvas, layout);
  BuildLevelNumber(canvas, layout);
  BuildHealthBar(canvas, "EnemyHealth", EPlayerType::AI, layout.enemyHealth);
  BuildHealthBar(canvas, "OwnHealth", EPlayerType::Human, layout.ownHealth);
  BuildStagesBar(canvas, layout.stagesBar);
  const ShipsBarsLayout& bars = layout.shipsBars;
  BuildShipsBar(canvas, "OwnShips", EPlayerType::Human, bars.own, bars.ownColor, bars.spacing);
  BuildShipsBar(canvas, "EnemyShips", EPlayerType::AI, bars.enemy, bars.enemyColor, bars.spacing);
  BuildPanHint(canvas, layout);
  BattleSpeedButton::Build(canvas);
  UIAmmoBar* shots = BuildShotCounter(canvas, layout);
  CalloutScreen::BuildBanner(canvas);
  return shots;
}
