/*
 * Works out interactability afresh on each call, and both the look and clicks depend on it.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

ButtonState Button::State() const {
  if (!IsInteractable()) return ButtonState::Disabled;
  if (pressed_) return ButtonState::Pressed;
  if (hovered_) return ButtonState::Highlighted;
  return ButtonState::Normal;
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  // Clears both flags so a button enabled again does not come back pressed or highlighted.
  pressed_ = false;
  hovered_ = false;
}

}  // namespace engine
