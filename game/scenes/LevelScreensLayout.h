#pragma once
// LevelScreensLayout: the widgets of the level's screens (LevelScreens), authored as
// content/Game/Layout/LevelScreens.json, grouped as the screens' objects are:
//   {"type": "LevelScreensLayout", "name": "LevelScreens",
//    "canvas": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
//    "coins": <widget>, "enemyHealth": <widget>, "ownHealth": <widget>,
//    "shop": {"fightButton": <widget>, "buyButton": <widget>, "adMark": <widget>},
//    "shotCounter": <widget>, "startButton": <widget>,
//    "levelEnd": {"panel": <widget>, "title": <widget>, "nextButton": <widget>, "retryButton": <widget>}}
// (<widget>: WidgetLayout.) Every value is optional; the member initialisers below are the
// defaults.

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "game/scenes/WidgetLayout.h"

class LevelScreensLayout : public engine::Asset {
 private:
  static constexpr engine::Color kPanel{0.04f, 0.12f, 0.2f, 0.82f};
  static constexpr engine::Color kGo{0.15f, 0.62f, 0.3f, 1};
  static constexpr engine::Color kBuy{0.9f, 0.62f, 0.15f, 1};
  static constexpr engine::Color kRetry{0.75f, 0.25f, 0.2f, 1};
  static constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1};

 public:
  static constexpr const char* AssetName = "LevelScreens";

  void Read(engine::ContentReader& reader) override;

  engine::Vector2 referenceResolution{1080, 1920};  // pixels
  float matchWidthOrHeight = 0.5f;                  // 0: scale with the width, 1: with the height

  // The coin balance, top right; its label shows the balance once the game runs.
  WidgetLayout coins{.anchor = {1, 1}, .position = {-170, -90}, .size = {300, 110}, .color = kPanel, .text = "0",
                     .fontSize = 56, .textColor = kGold};
  // The sides' health bars, top centre: the track's colour and the fill's.
  WidgetLayout enemyHealth{.anchor = {0.5f, 1}, .position = {-120, -70}, .size = {560, 46}, .color = kPanel,
                           .fillColor = {0.86f, 0.24f, 0.2f, 1}};
  WidgetLayout ownHealth{.anchor = {0.5f, 1}, .position = {-120, -130}, .size = {560, 46}, .color = kPanel,
                         .fillColor = {0.2f, 0.5f, 0.9f, 1}};
  // The shop; the buy button's label shows the price, the ad mark sits in its corner.
  WidgetLayout fightButton{.anchor = {0.5f, 0.12f}, .position = {180, 0}, .size = {420, 170}, .color = kGo, .text = "Fight"};
  WidgetLayout buyButton{.anchor = {0.5f, 0.12f}, .position = {-260, 0}, .size = {420, 170}, .color = kBuy, .fontSize = 56};
  WidgetLayout adMark{.anchor = {1, 1}, .position = {-30, -30}, .size = {60, 60}, .color = {0.95f, 0.95f, 0.95f, 1}};
  // The shots left to mark, shown on the player's turns.
  WidgetLayout shotCounter{.anchor = {0.5f, 0.12f}, .size = {520, 150}, .color = kPanel, .fontSize = 72, .textColor = kGold};
  WidgetLayout startButton{.anchor = {0.5f, 0.12f}, .size = {520, 170}, .color = kGo, .text = "Start"};
  // The end screen; its title shows the outcome. Next and retry share a place: one shows at a time.
  WidgetLayout endPanel{.anchor = {0.5f, 0.5f}, .size = {860, 640}, .color = kPanel};
  WidgetLayout endTitle{.anchor = {0.5f, 0.72f}, .size = {760, 180}, .fontSize = 110};
  WidgetLayout nextButton{.anchor = {0.5f, 0.25f}, .size = {460, 160}, .color = kGo, .text = "Next"};
  WidgetLayout retryButton{.anchor = {0.5f, 0.25f}, .size = {460, 160}, .color = kRetry, .text = "Retry"};

 private:
  void ReadCanvas(engine::ContentReader& reader);
};
