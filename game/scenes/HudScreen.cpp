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
#include "game/scenes/LevelScreensLayout.h"
#include "game/scenes/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

const LevelScreensLayout& Layout() { return AuthoredLayout<LevelScreensLayout>::Find(LevelScreensLayout::AssetName); }

engine::RectTransform* RootRect(engine::SceneObject& root, engine::Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  return rect;
}

// A stage marker: its own colour, and a "Done" fill shown once the stage is finished.
void BuildStage(engine::SceneObject& root, const WidgetLayout& look) {
  const StagesBarLayout& bar = Layout().stagesBar;
  RootRect(root, look.size);
  root.AddComponent<engine::Image>()->color = look.color;
  engine::SceneObject* done = Stretch(root, "Done");
  done->AddComponent<engine::Image>()->color = bar.done.color;
  root.AddComponent<UIStage>()->completed = done;
}

// A ship's icon, one icon width per deck; the ships bar tints it and shows "Sunk" when the
// ship goes down.
void BuildShipIcon(engine::SceneObject& root, int decks) {
  const ShipsBarsLayout& bars = Layout().shipsBars;
  RootRect(root, {bars.icon.size.x * static_cast<float>(decks), bars.icon.size.y});
  root.AddComponent<engine::Image>();
  engine::SceneObject* sunk = Stretch(root, "Sunk");
  sunk->AddComponent<engine::Image>()->color = bars.sunk.color;
  root.AddComponent<UIShipItem>()->destroyedImage = sunk->GetComponent<engine::Image>();
}

std::string ShipIconName(int decks) { return HudScreen::ShipIconTemplatePrefix + std::to_string(decks); }

void BuildCoins(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* coins = ImageWidget(canvas, "Coins", layout.coins);
  engine::Text* label = Label(*coins, layout.coins);
  coins->AddComponent<UICurrency>()->label = label;
}

void BuildLevelNumber(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
  engine::SceneObject* panel = ImageWidget(canvas, "LevelNumber", layout.levelNumber);
  Label(*panel, layout.levelNumber)->GetSceneObject().AddComponent<UILevelNumber>();
}

// A side's health: a dark track with a fill that shrinks as the side's ships take hits.
void BuildHealthBar(engine::SceneObject& canvas, const char* name, EPlayerType side, const WidgetLayout& layout) {
  engine::SceneObject* bar = ImageWidget(canvas, name, layout);
  auto* health = bar->AddComponent<UIPlayerHealthBar>();
  health->target = side;
  health->foreground = Fill(*bar, "Fill", layout.fillColor);
}

void BuildStagesBar(engine::SceneObject& canvas, const StagesBarLayout& layout) {
  engine::SceneObject* bar = Widget(canvas, "Stages", layout.bar);
  bar->AddComponent<UIRowLayout>()->spacing = layout.spacing;
  auto* stages = bar->AddComponent<UIStagesBar>();
  stages->stagePrefab = HudScreen::StageTemplate;
  stages->lastStagePrefab = HudScreen::LastStageTemplate;
  stages->stageParent = &bar->GetTransform();
}

void BuildShipsBar(engine::SceneObject& canvas, const char* name, EPlayerType side, const WidgetLayout& place,
                   engine::Color color, float spacing) {
  engine::SceneObject* bar = Widget(canvas, name, place);
  bar->AddComponent<UIRowLayout>()->spacing = spacing;
  auto* ships = bar->AddComponent<UIShipsBar>();
  ships->target = side;
  ships->color = color;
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

void HudScreen::RegisterTemplates() {
  engine::Templates::Register(StageTemplate, [](engine::SceneObject& root) { BuildStage(root, Layout().stagesBar.stage); });
  engine::Templates::Register(LastStageTemplate, [](engine::SceneObject& root) { BuildStage(root, Layout().stagesBar.lastStage); });
  for (int decks = 1; decks <= LongestShip; ++decks) {
    engine::Templates::Register(ShipIconName(decks), [decks](engine::SceneObject& root) { BuildShipIcon(root, decks); });
  }
}

UIAmmoBar* HudScreen::Build(engine::SceneObject& canvas, const LevelScreensLayout& layout) {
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
  return BuildShotCounter(canvas, layout);
}
