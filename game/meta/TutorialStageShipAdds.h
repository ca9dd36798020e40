#pragma once
// TutorialStageShipAdds: the tutorial's ship-buying stage. While its object is enabled the
// merge handling is off for the rest of the level. At level start ("ON_LEVEL_START") the
// hand pulses over the buy button and the fight button is made non-interactable; the first
// press of the buy button, whatever its result, hides the hand, sets "TUT_SHIPADD" and gives
// the fight button back to its own rule (a press whose advertisement does not pay adds no
// ship, and the player must still be able to fight). When the buy button cannot buy at level
// start (a stored fleet at the cap) the stage is passed at once with the warning
// kNothingToBuy and Fight is left alone.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/meta/TutorialStage.h"

class UIFightButton;
class UIShipBuyButton;

class TutorialStageShipAdds : public TutorialStage {
 public:
  static constexpr const char* PassedPrefsKey = "TUT_SHIPADD";
  static constexpr const char* kNothingToBuy = "TutorialStageShipAdds: the fleet cannot take a bought ship, the lesson is passed";

  engine::Ref<UIShipBuyButton> buyButton;
  engine::Ref<UIFightButton> fightButton;
  float scaleFactor = 1.2f;
  float scaleDuration = 0.5f;  // seconds, one half of the pulse
  engine::Easing curve = engine::Ease::InOutSine;

 protected:
  const char* PassedKey() const override { return PassedPrefsKey; }
  void OnEnable() override;
  void OnStageInit() override;
  void OnDestroy() override;

 private:
  void HandleLevelStart();
  void HandleBuyClicked();

  engine::EventToken clickToken = 0;
};
