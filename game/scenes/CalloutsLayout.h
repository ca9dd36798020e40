#pragma once
// CalloutsLayout: the battle's passing messages and the standing displays' labels, authored
// as content/Game/Layout/Callouts.json:
//   {"type": "CalloutsLayout", "name": "Callouts",
//    "banner": {"panel": <widget>, "yourTurn": "Your turn", "enemyTurn": "Enemy turn",
//               "stage": "Stage {stage} of {stages}", "seconds": 1.2, "fadeSeconds": 0.25},
//    "callout": {"label": <widget>, "hit": <text>, "miss": <text>, "sunk": <text>,
//                "seconds": 0.9, "rise": 90, "lift": 0.4},
//    "healthBars": {"ownIcon", "enemyIcon", "ownLabel", "enemyLabel"},
//    "fleets": {"ownCaption", "enemyCaption", "deckGap": 6},
//    "stages": {"number", "lastIcon"}}
// (<widget>: WidgetLayout; <text>: a widget of "text", "fontSize" and "textColor".) Icons are
// the icon font's code points ("\uf21a"). Every value is optional; the member initialisers
// are the defaults. Lengths are canvas units of the 1080 x 1920 reference screen unless a
// comment says otherwise.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentReader.h"
#include "game/scenes/LooksLayout.h"
#include "game/scenes/WidgetLayout.h"

namespace callout_colors {
inline constexpr engine::Color kOwn{0.35f, 0.65f, 1.0f, 1};
inline constexpr engine::Color kEnemy{1.0f, 0.42f, 0.36f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.02f, 0.05f, 0.1f, 0.9f};  // outlines that keep texts readable on any ground
}  // namespace callout_colors

// "banner": one line at a time over the top of the battle, shown for `seconds` of game time
// and faded out over the last `fadeSeconds`; "{stage}" and "{stages}" in the stage text are
// the stage reached and the level's number of stages. On a screen wider than tall the banner
// takes the rectangle of "landscape" (in the band beside the fields) instead of the panel's.
struct BannerLayout {
  WidgetLayout panel{.anchor = {0.5f, 1}, .position = {0, -345}, .size = {700, 120},
                     .color = {0.04f, 0.12f, 0.2f, 0.9f}, .look = "chip", .fontSize = 68,
                     .textColor = callout_colors::kText, .textOutline = 3};
  WidgetLayout landscape{.anchor = {0, 0.7f}, .position = {330, 0}, .size = {520, 110}};
  std::string yourTurn = "Your turn";
  std::string enemyTurn = "Enemy turn";
  std::string stage = "Stage {stage} of {stages}";
  engine::Color yourTurnColor{0.55f, 0.8f, 1.0f, 1};     // the text's colour for each kind
  engine::Color enemyTurnColor{1.0f, 0.6f, 0.55f, 1};
  engine::Color stageColor{1.0f, 0.85f, 0.3f, 1};
  float seconds = 1.2f;
  float fadeSeconds = 0.25f;

  void Read(engine::ContentReader& screen, const char* key);
};

// "callout": the word floating up from a cell a projectile landed on, for `seconds` of game
// time: it starts `lift` world units above the cell and rises `rise` canvas units.
struct CalloutLayout {
  WidgetLayout label{.size = {320, 100}};
  WidgetLayout hit{.text = "Hit!", .fontSize = 72, .textColor = {1.0f, 0.6f, 0.2f, 1}, .textOutline = 5,
                   .textOutlineColor = callout_colors::kInk};
  WidgetLayout miss{.text = "Miss", .fontSize = 56, .textColor = {0.85f, 0.93f, 1.0f, 1}, .textOutline = 5,
                    .textOutlineColor = callout_colors::kInk};
  WidgetLayout sunk{.text = "Sunk!", .fontSize = 84, .textColor = {1.0f, 0.3f, 0.25f, 1}, .textOutline = 5,
                    .textOutlineColor = callout_colors::kInk};
  float seconds = 0.9f;
  float rise = 90.0f;
  float lift = 0.4f;  // world units

  void Read(engine::ContentReader& screen, const char* key);
};

// "healthBars": which side's bar is which: an icon and a word at the left end of each bar.
struct HealthBarLabelsLayout {
  WidgetLayout ownIcon{.anchor = {0, 0.5f}, .position = {26, 0}, .size = {40, 40}, .text = "\uf132", .fontSize = 30,
                       .font = engine::fonts::kIcons, .textColor = callout_colors::kText, .textOutline = 3,
                       .textOutlineColor = callout_colors::kInk};
  WidgetLayout enemyIcon{.anchor = {0, 0.5f}, .position = {26, 0}, .size = {40, 40}, .text = "\uf05b", .fontSize = 30,
                         .font = engine::fonts::kIcons, .textColor = callout_colors::kText, .textOutline = 3,
                         .textOutlineColor = callout_colors::kInk};
  WidgetLayout ownLabel{.anchor = {0, 0.5f}, .position = {115, 0}, .size = {130, 40}, .text = "You", .fontSize = 30,
                        .textOutline = 3, .textOutlineColor = callout_colors::kInk};
  WidgetLayout enemyLabel{.anchor = {0, 0.5f}, .position = {115, 0}, .size = {130, 40}, .text = "Enemy", .fontSize = 30,
                          .textOutline = 3, .textOutlineColor = callout_colors::kInk};

  void Read(engine::ContentReader& screen, const char* key);
};

// "fleets": a caption over each side's ships bar, and the gap drawn between a ship icon's decks.
struct FleetLabelsLayout {
  WidgetLayout ownCaption{.anchor = {0.5f, 1}, .position = {0, 26}, .size = {480, 40}, .text = "Your fleet",
                          .fontSize = 38, .textColor = callout_colors::kOwn, .textOutline = 3, .textOutlineColor = callout_colors::kInk};
  WidgetLayout enemyCaption{.anchor = {0.5f, 1}, .position = {0, 26}, .size = {480, 40}, .text = "Enemy fleet",
                            .fontSize = 38, .textColor = callout_colors::kEnemy, .textOutline = 3,
                            .textOutlineColor = callout_colors::kInk};
  // Height 0: the icon's.
  WidgetLayout deckGap{.size = {5, 0}, .color = {0.02f, 0.06f, 0.1f, 0.9f}, .look = "bar"};

  void Read(engine::ContentReader& screen, const char* key);
};

// "stages": the number on each stage of the stages bar, and the icon on the last one.
struct StageLabelsLayout {
  WidgetLayout number{.size = {56, 40}, .fontSize = 30, .textColor = callout_colors::kText, .textOutline = 3,
                      .textOutlineColor = callout_colors::kInk};
  WidgetLayout lastIcon{.size = {84, 48}, .text = "\uf091", .fontSize = 34, .font = engine::fonts::kIcons,
                        .textColor = {1.0f, 0.85f, 0.3f, 1}, .textOutline = 3, .textOutlineColor = callout_colors::kInk};

  void Read(engine::ContentReader& screen, const char* key);
};

class CalloutsLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "Callouts";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  BannerLayout banner;
  CalloutLayout callout;
  HealthBarLabelsLayout healthBars;
  FleetLabelsLayout fleets;
  StageLabelsLayout stages;

 private:
  std::vector<LookUse> lookUses_;
};
