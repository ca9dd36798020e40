#pragma once
// TitleScreenLayout: the title screen shown over the first level of a run (TitleScreen),
// authored as content/Game/Layout/TitleScreen.json:
//   {"type": "TitleScreenLayout", "name": "TitleScreen",
//    "shade": {"color"}, "emblem": <icon>, "title": <caption> (the game's name), "tagline": <caption>,
//    "play": <button>, "settings": <button>}
// (widgets: WidgetLayout, on the level screens' canvas of the 1080 x 1920 reference screen;
// the emblem is a code point of the icon font.) Every value is optional; the member
// initialisers are the defaults.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/scenes/LooksLayout.h"
#include "game/scenes/WidgetLayout.h"

class TitleScreenLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "TitleScreen";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  // Over the whole screen, square on purpose.
  WidgetLayout shade{.color = {0.02f, 0.08f, 0.15f, 0.86f}};
  // A stack about the screen's middle, short enough for a landscape phone (about 980 units).
  WidgetLayout emblem{.position = {0, 370}, .size = {300, 200}, .text = "\uf21a", .fontSize = 180,
                      .font = engine::fonts::kIcons, .textColor = {1.0f, 0.85f, 0.3f, 1}, .textOutline = 8,
                      .textOutlineColor = {0.02f, 0.05f, 0.1f, 0.9f}};
  WidgetLayout title{.position = {0, 165}, .size = {1000, 200}, .text = "Salvo", .fontSize = 200, .textOutline = 8,
                    .textOutlineColor = {0.02f, 0.05f, 0.1f, 0.9f}};
  WidgetLayout tagline{.position = {0, 20}, .size = {1000, 70}, .text = "Sink every enemy fleet", .fontSize = 48,
                       .font = engine::fonts::kBody, .textColor = {0.8f, 0.9f, 1.0f, 1}};
  WidgetLayout play{.position = {0, -125}, .size = {560, 170}, .color = {0.11f, 0.47f, 0.23f, 1},
                    .look = "button.primary", .text = "Play", .fontSize = 84};
  WidgetLayout settings{.position = {0, -300}, .size = {440, 130}, .color = {0.2f, 0.35f, 0.5f, 1},
                        .look = "button.option", .text = "Settings", .fontSize = 58};

 private:
  std::vector<LookUse> lookUses_;
};
