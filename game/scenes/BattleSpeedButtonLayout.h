#pragma once
// BattleSpeedButtonLayout: the fast-forward button of the battle screen (BattleSpeedButton),
// authored as content/Game/Layout/BattleSpeedButton.json:
//   {"type": "BattleSpeedButtonLayout", "name": "BattleSpeedButton",
//    "button": <widget>, "icon": <caption>, "label": <title>}
// `button` is the pressable panel on the screen canvas; `icon` (a glyph of the icon font,
// written as its code point) and `label` (the speed, "1x" to "3x", set while playing) sit in
// it. Every value is optional; the member initialisers are the defaults.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/scenes/ScreenLayouts.h"
#include "game/scenes/WidgetLayout.h"

class BattleSpeedButtonLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "BattleSpeedButton";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  // Top left, level with the pause button on the right, in the band of bars the aim view
  // keeps clear (the stages bar runs between them).
  WidgetLayout button{.anchor = {0, 1}, .position = {85, -220}, .size = {110, 110}, .color = screen_colors::kPanel,
                      .look = "chip"};
  WidgetLayout icon{.anchor = {0.3f, 0.5f}, .size = {50, 60}, .text = "\uf04e", .fontSize = 34};
  WidgetLayout label{.anchor = {0.72f, 0.5f}, .size = {56, 80}, .fontSize = 40};

 private:
  std::vector<LookUse> lookUses_;
};
