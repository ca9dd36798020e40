/*
 * Derives the tint and scale a button's state gives its widgets; not being interactable wins over
 * being pressed, and a pressedScale of zero or less counts as 1.
 */
#include "engine/render/ButtonLook.h"

#include "engine/ui/Button.h"

namespace engine {

ButtonLook ButtonLook::Of(const Button& button, const Rect& buttonRect) {
  ButtonLook look;
  look.centre = buttonRect.Center();
  if (!button.IsInteractable()) {
    look.tint = button.disabledTint;
  } else if (button.IsPressed()) {
    look.scale = button.pressedScale > 0.0f ? button.pressedScale : 1.0f;
    look.tint = button.pressedTint;
  }
  return look;
}

}  // namespace engine
