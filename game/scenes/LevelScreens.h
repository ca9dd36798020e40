#pragma once
// The level's screens, as scene content of every level scene: a screen-space canvas with the
// start button (raises "ON_LVLSTART_PRESSED" and hides), the shop (UIShopLogic) with its fight
// and buy buttons and the coin label, the coin toss screen, and the end screen that shows
// "Victory" with the next button or "Defeat" with the retry button on "ON_LEVEL_END", and
// the shot counter shown while the player marks targets. Widget rectangles, colours and texts
// come from the LevelScreensLayout asset "LevelScreens" (or its built-in values).

class UIAmmoBar;

class LevelScreens {
 public:
  // Builds the screens in the active scene (call from a scene builder); returns the shot
  // counter for the human player's handler.
  static UIAmmoBar* Build();
};
