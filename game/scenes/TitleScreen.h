#pragma once
// TitleScreen: the screen a run opens on, over its first level: the game's name under an
// emblem, a tag line, Play and Settings (TitleScreenLayout asset "TitleScreen", or its
// built-in values), on a shade over the whole level screens' canvas.
//
// Play is the level's start button: its object is "StartButton", and its press raises
// "ON_LVLSTART_PRESSED" and takes the title screen down, as the plain start button does on
// every later level. Settings opens the level's settings panel (UISettingsPanel).
//
// It is shown once per run: on the first level scene built while a level loader lives
// (which the loader's object then remembers, across scene loads). A level built without a
// loader, and every level after the first, has the plain start button.

namespace engine {
class SceneObject;
}

class TitleScreen {
 public:
  static constexpr const char* kName = "TitleScreen";
  static constexpr const char* kPlayName = "StartButton";
  static constexpr const char* kSettingsName = "TitleSettingsButton";

  // True on the first level of a run; the call marks it shown.
  static bool TakeTurn();
  static void Build(engine::SceneObject& canvas);
};
