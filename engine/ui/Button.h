#pragma once
// Button: a pressable widget. The event system (UIEventSystem) presses it when a pointer
// goes down over one of its raycast-target graphics (on its object or below) and clicks it
// when that pointer comes up over the button again without having started a drag elsewhere.
// A click invokes onClick once, only while IsInteractable(). The widget is drawn by the
// graphics on its object; State() tells the renderer which look to use. Leaves out colour
// transitions, keyboard navigation and selection.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

class Button : public Component {
 public:
  CallbackList<> onClick;
  bool interactable = true;
  // How the renderer shows the states: the button's graphics are scaled about the button's
  // centre by pressedScale while pressed and multiplied by pressedTint; a button that is not
  // interactable is multiplied by disabledTint.
  float pressedScale = 0.94f;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.58f, 0.75f};

  // interactable, enabled on an active object, and allowed by the canvas groups above.
  bool IsInteractable() const;
  ButtonState State() const;
  bool IsPressed() const { return pressed_; }
  // What a completed press does: invokes onClick when IsInteractable(). For code and tests
  // that press the button without a pointer.
  void Click();

  // Pointer notifications from UIEventSystem (they change State() only).
  void PointerEnter() { hovered_ = true; }
  void PointerExit() { hovered_ = false; }
  void PointerDown() { pressed_ = IsInteractable(); }
  void PointerUp() { pressed_ = false; }

 protected:
  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
