#pragma once
// The sections of LevelScreensLayout that group several widgets (see LevelScreensLayout.h for
// the file). Each reads its own object of the screen file; every value is optional and the
// member initialisers are the defaults. Widget values are WidgetLayout; lengths are canvas
// units of the 1080 x 1920 reference screen unless a comment says otherwise.

#include <string>
#include <vector>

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
  WidgetLayout stage{.size = {56, 22}, .color = {0.85f, 0.9f, 0.95f, 0.5f}, .look = "stage"};
  WidgetLayout lastStage{.size = {84, 32}, .color = {0.95f, 0.8f, 0.3f, 0.6f}, .look = "stage"};
  WidgetLayout done{.color = {0.3f, 0.85f, 0.4f, 1}};  // fills a finished stage
  float spacing = 14.0f;

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const StagesBarLayout&) const = default;
};

// "shipsBars": one icon per ship of a side, as wide as the ship is long.
//   {"own": <rectangle>, "enemy": <rectangle>, "icon": {"size"}, "sunk": {"color"},
//    "ownColor": [...], "enemyColor": [...], "spacing": 10}
struct ShipsBarsLayout {
  WidgetLayout own{.anchor = {0, 0.2f}, .position = {300, 0}, .size = {480, 44}};
  WidgetLayout enemy{.anchor = {1, 0.2f}, .position = {-300, 0}, .size = {480, 44}};
  WidgetLayout icon{.size = {34, 34}, .look = "icon.ship"};  // one deck; a ship of n decks is n icons wide
  WidgetLayout sunk{.color = {0.1f, 0.1f, 0.12f, 0.85f}};
  engine::Color ownColor{0.2f, 0.5f, 0.9f, 1};
  engine::Color enemyColor{0.86f, 0.24f, 0.2f, 1};
  float spacing = 10.0f;

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const ShipsBarsLayout&) const = default;
};

// "tutorial": the pointing hands, the lessons' prompts and timing.
//   {"hand": <caption: the hand glyph>, "fingertip": [x, y], "buyHand": <caption on the buy
//    button>, "shootingOffset": [x, y], "mergingOffset": [x, y], "shootingPrompt": <widget>,
//    "buyingPrompt": <widget>, "mergingPrompt": <widget>, "pulseScale": 1.2,
//    "pulseSeconds": 0.5, "mergeDelay": 2, "mergeMoveSeconds": 1}
// The hand is the icon font's pointing hand, outlined so it reads on fog and on water; its
// pivot is the fingertip (fractions of the hand's rectangle), so an offset of 0 puts the
// fingertip on the centre of the cell, ship or button and the pulse grows about it. Each
// lesson's prompt (a panel with its text) shows while the lesson's hand is shown, where it
// covers nothing the lesson asks for: the shooting one in the band under the field that the
// aim view keeps clear of cells, the buying one where the locked Fight button would be, the
// merging one between the two fields.
struct TutorialLayout {
  WidgetLayout hand{.size = {130, 130}, .text = "\xef\x89\x9a", .fontSize = 120, .font = engine::fonts::kIcons,
                    .textColor = {1, 1, 1, 1}, .textOutline = 7, .textOutlineColor = {0.02f, 0.06f, 0.1f, 1}};
  WidgetLayout buyHand{.anchor = {0.5f, 0.5f}, .size = {130, 130}, .text = "\xef\x89\x9a", .fontSize = 120,
                       .font = engine::fonts::kIcons, .textColor = {1, 1, 1, 1}, .textOutline = 7,
                       .textOutlineColor = {0.02f, 0.06f, 0.1f, 1}};
  engine::Vector2 fingertip{0.4f, 0.95f};
  engine::Vector2 shootingOffset{0, 0};  // of the fingertip from the pointed cell's centre
  engine::Vector2 mergingOffset{0, 0};   // from the pointed ship's centre
  WidgetLayout shootingPrompt{.anchor = {0.5f, 0.2f}, .position = {0, 124}, .size = {820, 84}, .color = {0.04f, 0.12f, 0.2f, 0.88f},
                              .look = "chip", .text = "Tap a cell to aim", .fontSize = 46, .font = engine::fonts::kBody};
  WidgetLayout buyingPrompt{.anchor = {0.5f, 0.12f}, .position = {215, 0}, .size = {460, 120}, .color = {0.04f, 0.12f, 0.2f, 0.88f},
                            .look = "chip", .text = "Buy a ship", .fontSize = 50, .font = engine::fonts::kBody};
  WidgetLayout mergingPrompt{.anchor = {0.5f, 0.64f}, .size = {900, 90}, .color = {0.04f, 0.12f, 0.2f, 0.88f}, .look = "chip",
                             .text = "Drag a ship onto an equal one", .fontSize = 46, .font = engine::fonts::kBody};
  float pulseScale = 1.2f;
  float pulseSeconds = 0.5f;      // one half of a pulse
  float mergeDelay = 2.0f;        // real seconds before the demonstration and the player's turn
  float mergeMoveSeconds = 1.0f;  // the hand's move from ship to ship

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const TutorialLayout&) const = default;
};

// "levelEnd": the win screen with the reward wheel, the lose screen, and the pause before
// either shows.
//   {"delay": 0.8,
//    "win": {"panel", "title", "reward", "dial", "zones": {...}, "needle", "needleWidth": 5,
//            "hub", "pointer", "pointerRadius": 380, "zoneLabel", "nextButton", "bonusButton",
//            "bonusLabel", "adIcon"},
//    "lose": {"panel", "title", "hint", "retryButton"}}
// The wheel: `dial` is the square the wheel's ring fills (outer radius half its side); its
// zones (MonetizationSettings' wheel zones) are ring segments coloured in turn from
// zones.colors, the zone under the needle lit; the needle is a narrow slice from the centre,
// the hub a disc over its root, the pointer a disc at its tip; each zone's label ("x3") sits
// in the middle of its segment.
//   "zones": {"innerRadius": 0.55, "outlineWidth": 4, "outlineColor": [...],
//             "colors": [{"color": [...]}, ...], "litBrighten": 0.45, "litOutlineWidth": 9,
//             "litOutlineColor": [...]}
struct WheelZonesLayout {
  float innerRadius = 0.55f;  // of the outer radius
  float outlineWidth = 4.0f;
  engine::Color outlineColor{0.02f, 0.06f, 0.1f, 0.9f};
  std::vector<engine::Color> colors{{0.2f, 0.45f, 0.85f, 1}, {0.15f, 0.62f, 0.3f, 1}, {0.9f, 0.55f, 0.12f, 1},
                                    {0.15f, 0.62f, 0.3f, 1}, {0.2f, 0.45f, 0.85f, 1}};
  float litBrighten = 0.45f;
  float litOutlineWidth = 9.0f;
  engine::Color litOutlineColor = screen_colors::kGold;

  void Read(engine::ContentReader& win, const char* key);
  bool operator==(const WheelZonesLayout&) const = default;
};

struct EndScreensLayout {
  float delay = 0.8f;  // real seconds after the level's end

  WidgetLayout winPanel{.size = {900, 1100}, .color = screen_colors::kPanel, .look = "panel"};
  WidgetLayout winTitle{.anchor = {0.5f, 0.9f}, .size = {760, 160}, .text = "Victory", .fontSize = 110};
  WidgetLayout reward{.anchor = {0.5f, 0.72f}, .size = {420, 110}, .color = {0, 0, 0, 0.35f}, .look = "chip", .fontSize = 80,
                      .textColor = screen_colors::kGold};
  WidgetLayout dial{.anchor = {0.5f, 0.3f}, .size = {760, 760}};
  WheelZonesLayout zones;
  WidgetLayout needle{.color = screen_colors::kGold};
  float needleWidth = 5.0f;  // degrees
  WidgetLayout hub{.size = {70, 70}, .color = screen_colors::kGold};
  WidgetLayout pointer{.size = {44, 44}, .color = screen_colors::kGold};
  float pointerRadius = 380.0f;
  // At a zone's middle: the text, then the zone's multiplier ("x3").
  WidgetLayout zoneLabel{.size = {80, 56}, .text = "x", .fontSize = 46, .textColor = {1, 1, 1, 1}, .textOutline = 4};
  WidgetLayout nextButton{.anchor = {0.5f, 0.13f}, .position = {-215, 0}, .size = {380, 150},
                          .color = screen_colors::kGo, .look = "button.primary",
                          .text = "Claim", .fontSize = 60};
  WidgetLayout bonusButton{.anchor = {0.5f, 0.13f}, .position = {215, 0}, .size = {380, 150},
                           .color = screen_colors::kBuy, .look = "button.bonus",
                           .text = "Bonus", .fontSize = 60};
  // Where the bonus button's label sits, beside its advertisement icon (a point of the button).
  WidgetLayout bonusLabel{.anchor = {0.6f, 0.5f}, .size = {230, 130}};
  // The advertisement's icon on the bonus button, left of its label.
  WidgetLayout adIcon{.anchor = {0.17f, 0.5f}, .size = {90, 100}, .text = "\xef\x85\x84", .fontSize = 64,
                      .font = engine::fonts::kIcons, .textOutline = 4};

  WidgetLayout losePanel{.size = {860, 640}, .color = screen_colors::kPanel, .look = "panel"};
  WidgetLayout loseTitle{.anchor = {0.5f, 0.72f}, .size = {760, 180}, .text = "Defeat", .fontSize = 110};
  // One line over Retry: what makes the next try stronger.
  WidgetLayout loseHint{.anchor = {0.5f, 0.49f}, .size = {800, 80}, .text = "Buy or merge ships, then try again", .fontSize = 40,
                        .font = engine::fonts::kBody, .textColor = {0.9f, 0.95f, 1, 1}};
  WidgetLayout retryButton{.anchor = {0.5f, 0.25f}, .size = {460, 160}, .color = screen_colors::kRetry,
                           .look = "button.danger", .text = "Retry"};

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const EndScreensLayout&) const = default;

 private:
  void ReadWin(engine::ContentReader& end);
  void ReadLose(engine::ContentReader& end);
};

// "coinToss": the coin toss screen (shown by nothing in this game; the rules hide it).
//   {"panel", "coin", "headButton", "tailButton", "resultDelay": 1}
struct CoinTossLayout {
  WidgetLayout panel{.size = {760, 760}, .color = screen_colors::kPanel, .look = "panel"};
  WidgetLayout coin{.anchor = {0.5f, 0.62f}, .size = {260, 260}, .color = screen_colors::kGold, .look = "disc"};
  WidgetLayout headButton{.anchor = {0.5f, 0.18f}, .position = {-180, 0}, .size = {300, 140},
                          .color = screen_colors::kGo, .look = "button.primary",
                          .text = "Head", .fontSize = 60};
  WidgetLayout tailButton{.anchor = {0.5f, 0.18f}, .position = {180, 0}, .size = {300, 140},
                          .color = screen_colors::kGo, .look = "button.primary",
                          .text = "Tail", .fontSize = 60};
  float resultDelay = 1.0f;  // real seconds

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const CoinTossLayout&) const = default;
};

// "challenge": what a run started from a challenge link adds to the screens. Texts may hold
// "{level}" (the level's number) and "{figures}" (ChallengeFigures, "9 turns, 31 shots").
//   {"startNote": <widget>, "startNoteLandscape": <rectangle>, "startToBeat": "...", "figures": <caption>, "toBeat": <caption>,
//    "beaten": "...", "copyButton": <widget>, "copied": "...", "playOnButton": <widget>,
//    "shareAddress": "https://..."}
struct ChallengeLayout {
  // Under the start button: the level played, or with a friend's figures, the figures to beat;
  // on a screen wider than tall, in the band left of the fields.
  WidgetLayout startNote{.anchor = {0.5f, 0.12f}, .position = {0, -150}, .size = {900, 90}, .color = screen_colors::kPanel,
                         .look = "chip", .text = "Challenge: level {level}", .fontSize = 40,
                         .font = engine::fonts::kBody, .textColor = screen_colors::kGold};
  WidgetLayout startNoteLandscape{.anchor = {0, 0.5f}, .position = {380, 0}, .size = {700, 90}};
  std::string startToBeat = "Level {level}: beat {figures}";
  // The win screen, in place of the reward wheel: the figures taken, a friend's to beat (or
  // that they were beaten), Copy link and Play on.
  WidgetLayout figures{.anchor = {0.5f, 0.72f}, .size = {820, 100}, .text = "You took {figures}", .fontSize = 56,
                       .textColor = screen_colors::kGold};
  WidgetLayout toBeat{.anchor = {0.5f, 0.61f}, .size = {820, 80}, .text = "To beat: {figures}", .fontSize = 44,
                      .font = engine::fonts::kBody, .textColor = {0.9f, 0.95f, 1, 1}};
  std::string beaten = "You beat {figures}!";
  WidgetLayout copyButton{.anchor = {0.5f, 0.4f}, .size = {560, 150}, .color = screen_colors::kGo,
                          .look = "button.primary", .text = "Copy link", .fontSize = 60};
  std::string copied = "Link copied";
  WidgetLayout playOnButton{.anchor = {0.5f, 0.2f}, .size = {560, 150}, .color = screen_colors::kBuy,
                            .look = "button.bonus", .text = "Play on", .fontSize = 60};
  // Where a link leads where the game has no page address of its own (the desktop).
  std::string shareAddress = "https://salvo.example/";

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const ChallengeLayout&) const = default;
};

// "shipHealth": the bar over every ship, a world-space canvas in world units.
//   {"bar": {"size": [1.4, 0.18], "color"}, "trail": {"color"}, "fill": {"color"},
//    "height": 1.1, "seconds": 0.3}
struct ShipHealthLayout {
  WidgetLayout bar{.size = {1.4f, 0.18f}, .color = {0.05f, 0.05f, 0.08f, 0.8f}, .look = "bar.world"};  // world units
  WidgetLayout trail{.color = {1, 0.85f, 0.4f, 1}};  // the last loss, following the fill
  WidgetLayout fill{.color = {0.3f, 0.85f, 0.35f, 1}};
  float height = 1.1f;   // world units above the ship's origin
  float seconds = 0.3f;  // each fill's and the fade's tween

  void Read(engine::ContentReader& screen, const char* key);
  bool operator==(const ShipHealthLayout&) const = default;
};
