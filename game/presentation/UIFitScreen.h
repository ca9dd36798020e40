#pragma once
// UIFitScreen: keeps a panel whole on any screen. It sits on the panel's object (with its
// RectTransform): whenever the screen's size changes, the panel is scaled down evenly,
// never up, until its rectangle fits within `share` of the screen's width and height (a tall
// panel on a phone turned on its side), and back to its authored size where it fits.

#include "engine/core/Component.h"

class UIFitScreen : public engine::Component {
 public:
  float share = 0.96f;  // of the screen's width and height

 protected:
  void OnUpdate() override;

 private:
  int width = 0;  // the screen the scale was chosen for, pixels
  int height = 0;
};
