#pragma once
// UIRulette: the win screen's reward wheel. While its object is enabled the arrow swings
// about z between range.x (rest) and range.y (far), one leg of `duration` game seconds
// eased by `curve`, for ever. The default button pays the level's reward once and asks for
// the next level ("ON_LVLNEXT_PRESSED"); the bonus button stops the arrow and asks for a
// rewarded advertisement ("ON_CALL_REWARD" with a completion taking the reward result). A
// reward pays the level's reward times the multiplier of the zone the arrow stopped in,
// and after `delay` real seconds the wheel hides and the next level is asked for; no
// reward falls back to the default button.
//
// Zones: (lowest, highest, multiplier), angles in degrees within -180..180, both ends
// inclusive; the first zone in order that holds the angle wins, and its multiplier is
// rounded to the nearest integer, halves to the even one. They must cover the whole
// range; an angle outside every zone is reported and pays the plain reward.
//
// One reward per wheel: once either button was taken, later presses do nothing.
//
// Call order: the screen sets the fields before the level announces its record; OnInit
// (which runs also while the screen is inactive) places the arrow, shows the reward and
// wires the buttons.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/SharedBehaviour.h"

class UIRulette : public SharedBehaviour {
 public:
  static constexpr const char* kNoZone = "UIRulette: the arrow stopped outside every zone, paying the plain reward";

  engine::Ref<engine::Text> currencyLabel;
  engine::Ref<engine::Transform> arrow;
  engine::Vector2 range;               // degrees about z: x rest, y far
  std::vector<engine::Vector3> zones;  // (lowest, highest, multiplier)
  engine::Easing curve;
  float duration = 0.0f;  // game seconds per leg
  float delay = 0.0f;     // real seconds between a bonus and the next level
  engine::Ref<engine::Button> getDefaultReward;
  engine::Ref<engine::Button> getBonusReward;
  engine::Tween process;  // the leg now running

  // Credits mult times the level's reward.
  void HandleReward(int mult = 1);
  static bool ValidateZone(float value, float from, float to) { return from <= value && value <= to; }

  void HandleDefault();
  void HandleBonus();
  void HandleBonusResult(bool result);

  // The multiplier for an arrow angle in degrees (any turn; mapped into -180..180 and read
  // to a thousandth of a degree); `found`
  // tells whether a zone held it (1 when none did).
  int MultiplierAt(float degrees, bool& found) const;
  // Nearest integer, halves to the even neighbour.
  static int RoundHalfToEven(float value);
  int Reward() const;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Swing(bool outward);
  void PayDefault();
  void RaiseNextLevel();

  bool isTaken = false;
};
