#pragma once
// The level's screens, as scene content of every level scene, on one screen-space canvas
// (widget rectangles, colours and texts from the LevelScreensLayout asset "LevelScreens", or
// its built-in values), drawn in this order:
//   - the standing displays (HudScreen): coins, level number, health bars, stages bar,
//     ships bars, shot counter;
//   - the shop (ShopScreen) and the coin toss (CoinTossScreen);
//   - the start button (raises "ON_LVLSTART_PRESSED" and hides), or on the run's first
//     level the title screen (TitleScreen), whose Play does the same; a challenge's level
//     (Challenge) has the start button with "ChallengeNote" over it instead;
//   - the end screens (EndScreens): the win screen with the reward wheel, the lose screen;
//   - the tutorial (TutorialScreen), whose hands are drawn over everything.

class UIAmmoBar;

class LevelScreens {
 public:
  // The screens' object templates (stages, ship icons).
  static void RegisterTemplates();
  // Builds the screens in the active scene (call from a scene builder); returns the shot
  // counter for the human player's handler.
  static UIAmmoBar* Build();
};
