#pragma once
// LevelScreensLayout: the widgets of the level's screens (LevelScreens), authored as
// content/Game/Layout/LevelScreens.json, grouped as the screens' objects are:
//   {"type": "LevelScreensLayout", "name": "LevelScreens",
//    "canvas": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
//    "coins": <widget>, "levelNumber": <widget>, "enemyHealth": <widget>, "ownHealth": <widget>,
//    "stagesBar": {...}, "shipsBars": {...},
//    "shop": {"fightButton": <widget>, "buyButton": <widget>, "shipIcon": <caption>, "price": <title>,
//             "coinIcon": <caption>, "adMark": <rectangle>, "adIcon": <caption>, "free": <caption>},
//    "shotCounter": <widget>, "panHint": <widget>, "startButton": <widget>, "tutorial": {...},
//    "levelEnd": {"delay": 0.8, "win": {...}, "lose": {...}}, "coinToss": {...},
//    "shipHealth": {...}, "challenge": {...}}
// (<widget>: WidgetLayout; the sections with several widgets: ScreenLayouts.h.) Every value
// is optional; the member initialisers are the defaults.

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "game/scenes/ScreenLayouts.h"
#include "game/scenes/WidgetLayout.h"

class LevelScreensLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "LevelScreens";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  engine::Vector2 referenceResolution{1080, 1920};  // pixels
  float matchWidthOrHeight = 0.5f;                  // 0: scale with the width, 1: with the height

  // The coin balance, top right; its label shows the balance once the game runs.
  WidgetLayout coins{.anchor = {1, 1}, .position = {-150, -90}, .size = {260, 110}, .color = screen_colors::kPanel,
                     .look = "chip",
                     .text = "0", .fontSize = 56, .textColor = screen_colors::kGold};
  // "LEVEL 12", top left; its label is written when the level is built.
  WidgetLayout levelNumber{.anchor = {0, 1}, .position = {170, -90}, .size = {280, 110},
                           .color = screen_colors::kPanel, .look = "chip",
                           .fontSize = 52};
  // The sides' health bars, top centre: the track's colour and the fill's.
  WidgetLayout enemyHealth{.anchor = {0.5f, 1}, .position = {15, -65}, .size = {360, 40},
                           .color = screen_colors::kPanel, .look = "bar",
                           .fillColor = {0.86f, 0.24f, 0.2f, 1}};
  WidgetLayout ownHealth{.anchor = {0.5f, 1}, .position = {15, -115}, .size = {360, 40},
                         .color = screen_colors::kPanel, .look = "bar",
                         .fillColor = {0.2f, 0.5f, 0.9f, 1}};
  StagesBarLayout stagesBar;
  ShipsBarsLayout shipsBars;
  // The shop. The buy button shows a ship icon and either its price with a coin icon or, when
  // the balance is short of the price and the ship comes from an advertisement, the
  // advertisement icon with "Free" (the ad mark, a rectangle of the button holding both).
  // The contents' anchors are points of the buy button; the price or "Free" on the left and the
  // ship on the right leave the centre to the lesson's hand, which comes down from it.
  WidgetLayout fightButton{.anchor = {0.5f, 0.12f}, .position = {180, 0}, .size = {420, 170}, .color = screen_colors::kGo,
                           .look = "button.primary", .text = "Fight"};
  WidgetLayout buyButton{.anchor = {0.5f, 0.12f}, .position = {-260, 0}, .size = {420, 170}, .color = screen_colors::kBuy,
                         .look = "button.buy"};
  WidgetLayout buyShipIcon{.anchor = {0.8f, 0.5f}, .size = {120, 120}, .text = "\xef\x88\x9a", .fontSize = 84,
                           .font = engine::fonts::kIcons, .textOutline = 4};
  WidgetLayout buyPrice{.anchor = {0.22f, 0.5f}, .size = {150, 120}, .fontSize = 64, .textOutline = 4};
  WidgetLayout buyCoinIcon{.anchor = {0.45f, 0.5f}, .size = {80, 100}, .text = "\xef\x85\x95", .fontSize = 60,
                           .font = engine::fonts::kIcons, .textColor = screen_colors::kGold, .textOutline = 4};
  WidgetLayout adMark{.size = {420, 170}};
  WidgetLayout adIcon{.anchor = {0.17f, 0.5f}, .size = {90, 100}, .text = "\xef\x85\x84", .fontSize = 64,
                      .font = engine::fonts::kIcons, .textOutline = 4};
  WidgetLayout adFree{.anchor = {0.42f, 0.5f}, .size = {150, 120}, .text = "Free", .fontSize = 56, .textOutline = 4};
  // The shots left to mark, shown on the player's turns.
  WidgetLayout shotCounter{.anchor = {0.5f, 0.12f}, .size = {520, 150}, .color = screen_colors::kPanel,
                           .look = "chip", .fontSize = 72,
                           .textColor = screen_colors::kGold};
  // Under the shot counter while the enemy field is larger than the screen: where a finger
  // drags the view across it (AimView).
  WidgetLayout panHint{.anchor = {0.5f, 0.035f}, .size = {1000, 60}, .color = {0.04f, 0.12f, 0.2f, 0.75f}, .look = "chip",
                       .text = "< drag here to see the whole field >", .fontSize = 40, .font = engine::fonts::kBody,
                       .textColor = {0.9f, 0.95f, 1, 1}};
  WidgetLayout startButton{.anchor = {0.5f, 0.12f}, .size = {520, 170}, .color = screen_colors::kGo,
                           .look = "button.primary", .text = "Start"};
  TutorialLayout tutorial;
  EndScreensLayout levelEnd;
  CoinTossLayout coinToss;
  ShipHealthLayout shipHealth;
  ChallengeLayout challenge;

 private:
  std::vector<LookUse> lookUses_;
  void ReadCanvas(engine::ContentReader& reader);
  void ReadShop(engine::ContentReader& reader);
};
