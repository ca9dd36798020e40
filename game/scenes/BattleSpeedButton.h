#pragma once
// BattleSpeedButton: builds the fast-forward button ("FastForwardButton", with the speed in
// its "FastForwardLabel" and the icon in "FastForwardIcon") on the level's screen canvas,
// from the BattleSpeedButtonLayout asset "BattleSpeedButton" or its built-in values. The
// button's logic (UIBattleSpeedButton) sits on the canvas and shows the button during the
// battle only.

namespace engine {
class SceneObject;
}

class BattleSpeedButton {
 public:
  static constexpr const char* ButtonName = "FastForwardButton";

  static void Build(engine::SceneObject& canvas);
};
