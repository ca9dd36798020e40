#pragma once
// LevelScreensLayout: the widgets of the level's screens (LevelScreens), authored as
// content/Game/Layout/LevelScreens.json, grouped as the screens' objects are:
//   {"type": "LevelScreensLayout", "name": "LevelScreens",
//    "canvas": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
//    "coins": <widget>, "levelNumber": <widget>, "enemyHealth": <widget>, "ownHealth": <widget>,
//    "stagesBar": {...}, "shipsBars": {...},
//    "shop": {"fightButton": <widget>, "buyButton": <widget>, "adMark": <widget>},
//    "shotCounter": <widget>, "panHint": <widget>, "startButton": <widget>, "tutorial": {...},
//    "levelEnd": {"delay": 0.8, "win": {...}, "lose": {...}}, "coinToss": {...},
//    "shipHealth": {...}}
// (<widget>: WidgetLayout; the sections with several widgets: ScreenLayouts.h.) Every value
// is optional; the member initialisers are the defaults.

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "game/scenes/ScreenLayouts.h"
#include "game/scenes/WidgetLayout.h"

class LevelScreensLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "LevelScreens";

  void Read(engine::ContentReader& reader) override;

  engine::Vector2 referenceResolution{1080, 1920};  // pixels
  float matchWidthOrHeight = 0.5f;                  // 0: scale with the width, 1: with the height

  // The coin balance, top right; its label shows the balance once the game runs.
  WidgetLayout coins{.anchor = {1, 1}, .position = {-150, -90}, .size = {260, 110}, .color = screen_colors::kPanel,
                     .text = "0", .fontSize = 56, .textColor = screen_colors::kGold};
  // "LEVEL 12", top left; its label is written when the level is built.
  WidgetLayout levelNumber{.anchor = {0, 1}, .position = {170, -90}, .size = {280, 110}, .color = screen_colors::kPanel,
                           .fontSize = 52};
  // The sides' health bars, top centre: the track's colour and the fill's.
  WidgetLayout enemyHealth{.anchor = {0.5f, 1}, .position = {15, -65}, .size = {360, 40}, .color = screen_colors::kPanel,
                           .fillColor = {0.86f, 0.24f, 0.2f, 1}};
  WidgetLayout ownHealth{.anchor = {0.5f, 1}, .position = {15, -115}, .size = {360, 40}, .color = screen_colors::kPanel,
                         .fillColor = {0.2f, 0.5f, 0.9f, 1}};
  StagesBarLayout stagesBar;
  ShipsBarsLayout shipsBars;
  // The shop; the buy button's label shows the price, the ad mark sits in its corner.
  WidgetLayout fightButton{.anchor = {0.5f, 0.12f}, .position = {180, 0}, .size = {420, 170}, .color = screen_colors::kGo,
                           .text = "Fight"};
  WidgetLayout buyButton{.anchor = {0.5f, 0.12f}, .position = {-260, 0}, .size = {420, 170}, .color = screen_colors::kBuy,
                         .fontSize = 56};
  WidgetLayout adMark{.anchor = {1, 1}, .position = {-30, -30}, .size = {60, 60}, .color = {0.95f, 0.95f, 0.95f, 1}};
  // The shots left to mark, shown on the player's turns.
  WidgetLayout shotCounter{.anchor = {0.5f, 0.12f}, .size = {520, 150}, .color = screen_colors::kPanel, .fontSize = 72,
                           .textColor = screen_colors::kGold};
  // Under the shot counter while the enemy field is larger than the screen: where a finger
  // drags the view across it (AimView).
  WidgetLayout panHint{.anchor = {0.5f, 0.035f}, .size = {1000, 60}, .color = {0.04f, 0.12f, 0.2f, 0.75f},
                       .text = "< drag here to see the whole field >", .fontSize = 40,
                       .textColor = {0.9f, 0.95f, 1, 1}};
  WidgetLayout startButton{.anchor = {0.5f, 0.12f}, .size = {520, 170}, .color = screen_colors::kGo, .text = "Start"};
  TutorialLayout tutorial;
  EndScreensLayout levelEnd;
  CoinTossLayout coinToss;
  ShipHealthLayout shipHealth;

 private:
  void ReadCanvas(engine::ContentReader& reader);
  void ReadShop(engine::ContentReader& reader);
};
