#pragma once
// ButtonPresser: presses the level screens' buttons the way a player does, with the finger
// on the button's screen rectangle. A button can be pressed when its Button is on an active
// object, is interactable, the centre of its screen rectangle (RectTransform) is on the
// screen, and the top-most widget under that centre is the button or one of its children
// (nothing covers it). The button's click then comes from the event system, as for a tap.
//
// The buttons are looked up by their object names once per scene (Find, after each scene
// load) and held weakly.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
}

namespace salvo {

class Finger;
class ScreenPointTable;

enum class LevelButton { Start, Fight, Buy, Next, Retry, Bonus };

class ButtonPresser {
 public:
  // The object name the level screens give the button.
  static const char* ObjectName(LevelButton button);
  // Every button of the loaded scenes, "Name" or "Name (not interactable)", comma separated
  // (active objects only).
  static std::string Describe();

  // Looks the buttons up in the loaded scenes, inactive objects included.
  void Find();
  // The button is on an active object (it may not be pressable).
  bool IsShown(LevelButton button) const;
  // Where a finger presses the button now, or nothing when it cannot be pressed.
  std::optional<engine::Vector2> PressPoint(LevelButton button) const;
  // The same for any button of the loaded scenes.
  static std::optional<engine::Vector2> PressPointOf(const engine::Button& button);
  // The same with the widgets as `table` last gathered them (one refresh for many buttons).
  static std::optional<engine::Vector2> PressPointOf(const engine::Button& button, const ScreenPointTable& table);
  // Taps the button when it can be pressed; returns whether it did.
  bool Press(LevelButton button, Finger& finger) const;

 private:
  static constexpr std::size_t kButtons = 6;
  engine::Button* Get(LevelButton button) const;

  std::array<engine::Ref<engine::Button>, kButtons> buttons;
};

}  // namespace salvo
