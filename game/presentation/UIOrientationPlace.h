#pragma once
// UIOrientationPlace: keeps its object's rectangle (RectTransform) at the portrait or the landscape
// place as the screen is (wider than tall: landscape), from its first frame and whenever the
// phone is turned: a widget that sits over the fields' gap when upright moves into the band
// beside them when the phone lies on its side.

#include "engine/core/Component.h"
#include "game/presentation/UIBanner.h"

class UIOrientationPlace : public engine::Component {
 public:
  UIBanner::Place portrait;
  UIBanner::Place landscape;

 private:
  void OnUpdate() override;

  int placed = -1;  // -1: not yet, 0: portrait, 1: landscape
};
