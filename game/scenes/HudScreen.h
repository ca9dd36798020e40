#pragma once
// HudScreen: the level's standing displays on the screen canvas: the coin balance, the level
// number, both sides' health bars (each with its side's icon and name), the stages bar of the
// current collection (numbered, the last with a trophy), the ships bar of each side under its
// caption (a ship's icon split into its decks), the shot counter (hidden until the player's
// turn) and the pan hint (shown by the aim view); the battle's floating words below them and
// its banner above them (CalloutScreen). Label texts and icons come from the CalloutsLayout
// asset "Callouts". Their templates (one
// stage, the last stage, a ship icon per ship length) are registered by RegisterTemplates()
// and read LevelScreensLayout when they are made.

class LevelScreensLayout;
class UIAmmoBar;

namespace engine {
class SceneObject;
}

class HudScreen {
 public:
  static constexpr const char* StageTemplate = "UIStage";
  static constexpr const char* LastStageTemplate = "UILastStage";
  // "UIShipIcon1" to "UIShipIcon4": the icon of a ship of that many decks.
  static constexpr const char* ShipIconTemplatePrefix = "UIShipIcon";
  static constexpr int LongestShip = 4;  // decks
  static constexpr const char* PanHintName = "PanHint";

  static void RegisterTemplates();
  // Builds the displays under the canvas; returns the shot counter for the player's handler.
  static UIAmmoBar* Build(engine::SceneObject& canvas, const LevelScreensLayout& layout);
};
