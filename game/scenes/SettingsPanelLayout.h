#pragma once
// SettingsPanelLayout: the widgets of the pause and settings panel (SettingsPanel), authored
// as content/Game/Layout/SettingsPanel.json:
//   {"type": "SettingsPanelLayout", "name": "SettingsPanel",
//    "openButton": <widget>, "shade": {"color"}, "panel": <widget>, "title": <caption>,
//    "sound": <widget>, "music": <widget>, "vibration": <widget>, "motion": <widget>, "speed": <widget>,
//    "resume": <widget>, "quit": <widget>, "saveReplay": <widget>}
// (<widget>: WidgetLayout with an image, a text and its font.) The four option buttons'
// texts are their labels' prefixes ("Sound" shows as "Sound: On"). The panel's widgets sit in
// `panel`; the open button and the shade on the whole screen, over every other screen. Every
// value is optional; the member initialisers are the defaults.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/scenes/ScreenLayouts.h"
#include "game/scenes/WidgetLayout.h"

class SettingsPanelLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "SettingsPanel";

  void Read(engine::ContentReader& reader) override;
  // Every look the file names is one of Looks.
  void Validate(engine::ContentProblems& problems) const override;

  // Top right, under the coin balance, clear of the sea fields' cells.
  WidgetLayout openButton{.anchor = {1, 1}, .position = {-85, -220}, .size = {110, 110},
                          .color = screen_colors::kPanel, .look = "button.round",
                          .text = "II", .fontSize = 56};
  WidgetLayout shade{.color = {0, 0, 0, 0.55f}};  // over the whole screen while open; takes every tap
  WidgetLayout panel{.size = {820, 1180}, .color = {0.04f, 0.12f, 0.2f, 0.92f}, .look = "panel"};
  WidgetLayout title{.anchor = {0.5f, 0.9f}, .size = {700, 140}, .text = "Paused", .fontSize = 96};
  WidgetLayout sound{.anchor = {0.5f, 0.78f}, .size = {620, 100}, .color = {0.2f, 0.35f, 0.5f, 1},
                     .look = "button.option", .text = "Sound", .fontSize = 52};
  WidgetLayout music{.anchor = {0.5f, 0.685f}, .size = {620, 100}, .color = {0.2f, 0.35f, 0.5f, 1},
                     .look = "button.option", .text = "Music", .fontSize = 52};
  WidgetLayout vibration{.anchor = {0.5f, 0.59f}, .size = {620, 100}, .color = {0.2f, 0.35f, 0.5f, 1},
                         .look = "button.option", .text = "Vibration", .fontSize = 52};
  WidgetLayout motion{.anchor = {0.5f, 0.495f}, .size = {620, 100}, .color = {0.2f, 0.35f, 0.5f, 1},
                      .look = "button.option", .text = "Reduced motion", .fontSize = 52};
  WidgetLayout speed{.anchor = {0.5f, 0.40f}, .size = {620, 100}, .color = {0.2f, 0.35f, 0.5f, 1},
                     .look = "button.option", .text = "Battle speed", .fontSize = 52};
  WidgetLayout resume{.anchor = {0.5f, 0.22f}, .size = {520, 150}, .color = screen_colors::kGo,
                      .look = "button.primary", .text = "Resume"};
  WidgetLayout quit{.anchor = {0.5f, 0.08f}, .size = {360, 110}, .color = screen_colors::kRetry,
                    .look = "button.danger", .text = "Quit",
                    .fontSize = 52};
  // Where Quit stands on the desktop: the browser, which has the button, has no Quit.
  WidgetLayout saveReplay{.anchor = {0.5f, 0.08f}, .size = {520, 110}, .color = {0.2f, 0.35f, 0.5f, 1},
                          .look = "button.option", .text = "Save replay", .fontSize = 52};
 private:
  std::vector<LookUse> lookUses_;
};
