#pragma once
// SettingsPanel: builds the level's pause and settings panel (UISettingsPanel) on a canvas of
// its own drawn over the level's screens: the open button ("SettingsButton"), and, hidden
// until it is pressed or Escape is, a shade over the whole screen ("SettingsPanel") holding
// the option buttons "SoundToggle", "MusicToggle", "VibrationToggle", "SpeedButton",
// "ResumeButton" and "QuitButton" (left out in the browser, where a page is not quit), and
// "SaveReplayButton" while a save action is set (a recorded session in the browser: it
// downloads the recording).
// Widgets come from the SettingsPanelLayout asset "SettingsPanel" or its built-in values;
// the canvas scales like the level's screens (LevelScreensLayout).

#include "engine/core/Function.h"

class UISettingsPanel;

class SettingsPanel {
 public:
  static constexpr int kSortOrder = 10;  // above the level's screens (0)

  // Builds the panel in the active scene (call from a scene builder).
  static UISettingsPanel* Build();

  // Set before the scenes are built; a replay sets them as the recorded program had them.
  // Whether Quit is shown: by default everywhere but the browser.
  static void SetQuitShown(bool shown);
  static bool QuitShown();
  // The Save replay button's action; an empty one leaves the button out (the default).
  static void SetSaveReplay(engine::Function<void()> action);
};
