/*
 * Searches the buttons at each update until one with the wanted name has a press point, then taps
 * it.
 */
#include "app/PressOnce.h"

#include <optional>

#include "app/ButtonPresser.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace salvo {

void PressOnce::OnUpdate() {
  // Runs before the early return, so the finger is still stepped after its tap.
  finger.Step();
  if (pressed) return;
  for (engine::Button* candidate : engine::FindComponents<engine::Button>()) {
    if (candidate->GetSceneObject().Name() != button) continue;
    if (std::optional<engine::Vector2> point = ButtonPresser::PressPointOf(*candidate)) {
      finger.Tap(*point);
      pressed = true;
      return;
    }
  }
}

}  // namespace salvo
