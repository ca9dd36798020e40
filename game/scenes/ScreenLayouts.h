#pragma once
// The sections of LevelScreensLayout that group several widgets (see LevelScreensLayout.h for
// the file). Each reads its own object of the screen file; every value is optional and the
// member initialisers are the defaults. Widget values are WidgetLayout; lengths are canvas
// units of the 1080 x 1920 reference screen unless a comment says otherwise.

#include "engine/assets/ContentReader.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "game/scenes/WidgetLayout.h"

namespace screen_colors {
inline constexpr engine::Color kPanel{0.04f, 0.12f, 0.2f, 0.82f};
inline constexpr engine::Color kGo{0.11f, 0.47f, 0.23f, 1};  // white text at 5.5:1
inline constexpr engine::Color kBuy{0.66f, 0.37f, 0.04f, 1};  // white text at 4.9:1
inline constexpr engine::Color kRetry{0.75f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1};
inline constexpr engine::Color kClear{0, 0, 0, 0};
}  // namespace screen_colors

// "stagesBar": the stages of the current collection, one marker each, in a row.
//   {"bar": <rectangle>, "stage": {"size", "color"}, "lastStage": {"size", "color"},
//    "done": {"color"}, "spacing": 14}
struct StagesBarLayout {
  WidgetLayout bar{.anchor = {0.5f, 1}, .position = {0, -205}, .size = {560, 40}};
  WidgetLayout stage{.size = {56, 22}, .color = {0.85f, 0.9f, 0.95f, 0.5f}};
  WidgetLayout lastStage{.size = {84, 32}, .color = {0.95f, 0.8f, 0.3f, 0.6f}};
  WidgetLayout done{.color = {0.3f, 0.85f, 0.4f, 1}};  // fills a finished stage
  float spacing = 14.0f;

  void Read(engine::ContentReader& screen, const char* key);
};

// "shipsBars": one icon per ship of a side, as wide as the ship is long.
//   {"own": <rectangle>, "enemy": <rectangle>, "icon": {"size"}, "sunk": {"color"},
//    "ownColor": [...], "enemyColor": [...], "spacing": 10}
struct ShipsBarsLayout {
  WidgetLayout own{.anchor = {0, 0.2f}, .position = {300, 0}, .size = {480, 44}};
  WidgetLayout enemy{.anchor = {1, 0.2f}, .position = {-300, 0}, .size = {480, 44}};
  WidgetLayout icon{.size = {34, 34}};  // one deck; a ship of n decks is n icons wide
  WidgetLayout sunk{.color = {0.1f, 0.1f, 0.12f, 0.85f}};
  engine::Color ownColor{0.2f, 0.5f, 0.9f, 1};
  engine::Color enemyColor{0.86f, 0.24f, 0.2f, 1};
  float spacing = 10.0f;

  void Read(engine::ContentReader& screen, const char* key);
};

// "tutorial": the pointing hands and the lessons' timing.
//   {"hand": {"size", "color"}, "buyHand": <widget on the buy button>, "shootingOffset": [x, y],
//    "mergingOffset": [x, y], "pulseScale": 1.2, "pulseSeconds": 0.5, "mergeDelay": 2,
//    "mergeMoveSeconds": 1}
struct TutorialLayout {
  WidgetLayout hand{.size = {110, 110}, .color = {1, 1, 1, 0.9f}};
  WidgetLayout buyHand{.anchor = {0.5f, 1}, .position = {60, 40}, .size = {110, 110}, .color = {1, 1, 1, 0.9f}};
  engine::Vector2 shootingOffset{40, -60};  // from the pointed cell
  engine::Vector2 mergingOffset{40, -60};   // from the pointed ship
  float pulseScale = 1.2f;
  float pulseSeconds = 0.5f;      // one half of a pulse
  float mergeDelay = 2.0f;        // real seconds before the demonstration and the player's turn
  float mergeMoveSeconds = 1.0f;  // the hand's move from ship to ship

  void Read(engine::ContentReader& screen, const char* key);
};

// "levelEnd": the win screen with the reward wheel, the lose screen, and the pause before
// either shows.
//   {"delay": 0.8,
//    "win": {"panel", "title", "reward", "dial", "pointer", "pointerRadius": 170, "zoneLabel",
//            "nextButton", "bonusButton", "adMark"},
//    "lose": {"panel", "title", "retryButton"}}
struct EndScreensLayout {
  float delay = 0.8f;  // real seconds after the level's end

  WidgetLayout winPanel{.size = {900, 1100}, .color = screen_colors::kPanel};
  WidgetLayout winTitle{.anchor = {0.5f, 0.9f}, .size = {760, 160}, .text = "Victory", .fontSize = 110};
  WidgetLayout reward{.anchor = {0.5f, 0.72f}, .size = {420, 110}, .color = {0, 0, 0, 0.35f}, .fontSize = 80,
                      .textColor = screen_colors::kGold};
  WidgetLayout dial{.anchor = {0.5f, 0.45f}, .size = {460, 460}, .color = {0.1f, 0.25f, 0.4f, 1}};
  WidgetLayout pointer{.size = {46, 46}, .color = screen_colors::kGold};
  float pointerRadius = 170.0f;
  // At a zone's middle: the text, then the zone's multiplier ("x3").
  WidgetLayout zoneLabel{.size = {110, 60}, .text = "x", .fontSize = 44, .textColor = {1, 1, 1, 1}};
  WidgetLayout nextButton{.anchor = {0.5f, 0.13f}, .position = {-215, 0}, .size = {380, 150}, .color = screen_colors::kGo,
                          .text = "Claim"};
  WidgetLayout bonusButton{.anchor = {0.5f, 0.13f}, .position = {215, 0}, .size = {380, 150}, .color = screen_colors::kBuy,
                           .text = "Bonus"};
  WidgetLayout adMark{.anchor = {1, 1}, .position = {-30, -30}, .size = {60, 60}, .color = {0.95f, 0.95f, 0.95f, 1}};

  WidgetLayout losePanel{.size = {860, 640}, .color = screen_colors::kPanel};
  WidgetLayout loseTitle{.anchor = {0.5f, 0.72f}, .size = {760, 180}, .text = "Defeat", .fontSize = 110};
  WidgetLayout retryButton{.anchor = {0.5f, 0.25f}, .size = {460, 160}, .color = screen_colors::kRetry, .text = "Retry"};

  void Read(engine::ContentReader& screen, const char* key);

 private:
  void ReadWin(engine::ContentReader& end);
  void ReadLose(engine::ContentReader& end);
};

// "coinToss": the coin toss screen (shown by nothing in this game; the rules hide it).
//   {"panel", "coin", "headButton", "tailButton", "resultDelay": 1}
struct CoinTossLayout {
  WidgetLayout panel{.size = {760, 760}, .color = screen_colors::kPanel};
  WidgetLayout coin{.anchor = {0.5f, 0.62f}, .size = {260, 260}, .color = screen_colors::kGold};
  WidgetLayout headButton{.anchor = {0.5f, 0.18f}, .position = {-180, 0}, .size = {300, 140}, .color = screen_colors::kGo,
                          .text = "Head"};
  WidgetLayout tailButton{.anchor = {0.5f, 0.18f}, .position = {180, 0}, .size = {300, 140}, .color = screen_colors::kGo,
                          .text = "Tail"};
  float resultDelay = 1.0f;  // real seconds

  void Read(engine::ContentReader& screen, const char* key);
};

// "shipHealth": the bar over every ship, a world-space canvas in world units.
//   {"bar": {"size": [1.4, 0.18], "color"}, "trail": {"color"}, "fill": {"color"},
//    "height": 1.1, "seconds": 0.3}
struct ShipHealthLayout {
  WidgetLayout bar{.size = {1.4f, 0.18f}, .color = {0.05f, 0.05f, 0.08f, 0.8f}};  // world units
  WidgetLayout trail{.color = {1, 0.85f, 0.4f, 1}};  // the last loss, following the fill
  WidgetLayout fill{.color = {0.3f, 0.85f, 0.35f, 1}};
  float height = 1.1f;   // world units above the ship's origin
  float seconds = 0.3f;  // each fill's and the fade's tween

  void Read(engine::ContentReader& screen, const char* key);
};
