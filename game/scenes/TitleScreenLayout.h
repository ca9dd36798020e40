#pragma once
// TitleScreenLayout: the title screen shown over the first level of a run (TitleScreen),
// authored as content/Game/Layout/TitleScreen.json:
//   {"type": "TitleScreenLayout", "name": "TitleScreen",
//    "shade": {"color"}, "emblem": <icon>, "name": <caption>, "tagline": <caption>,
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
  WidgetLayout emblem{.anchor = {0.5f, 0.7f}, .size = {420, 320}, .text = "\uf21a", .fontSize = 280,
                      .font = engine::fonts::kIcons, .textColor = {1.0f, 0.85f, 0.3f, 1}, .textOutline = 8,
                      .textOutlineColor = {0.02f, 0.05f, 0.1f, 0.9f}};
  WidgetLayout name{.anchor = {0.5f, 0.56f}, .size = {1000, 260}, .text = "Salvo", .fontSize = 240, .textOutline = 8,
                    .textOutlineColor = {0.02f, 0.05f, 0.1f, 0.9f}};
  WidgetLayout tagline{.anchor = {0.5f, 0.485f}, .size = {1000, 80}, .text = "Sink every enemy fleet", .fontSize = 50,
                       .font = engine::fonts::kBody, .textColor = {0.8f, 0.9f, 1.0f, 1}};
  WidgetLayout play{.anchor = {0.5f, 0.3f}, .size = {580, 190}, .color = {0.15f, 0.62f, 0.3f, 1},
                    .look = "button.primary", .text = "Play", .fontSize = 84};
  WidgetLayout settings{.anchor = {0.5f, 0.19f}, .size = {460, 140}, .color = {0.2f, 0.35f, 0.5f, 1},
                        .look = "button.option", .text = "Settings", .fontSize = 58};

 private:
  std::vector<LookUse> lookUses_;
};
