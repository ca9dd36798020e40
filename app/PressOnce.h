#pragma once
// PressOnce: taps one button of the screens, by its object's name, the first time it can be
// pressed (ButtonPresser::PressPointOf), with a finger as a player's (salvo --press). A
// component of an object kept across loads; it taps once in the whole run.

#include <string>

#include "app/Finger.h"
#include "engine/core/Component.h"

namespace salvo {

class PressOnce : public engine::Component {
 public:
  std::string button;  // the object's name: "StartButton", "SettingsButton", ...

 protected:
  void OnUpdate() override;

 private:
  Finger finger;
  bool pressed = false;
};

}  // namespace salvo
