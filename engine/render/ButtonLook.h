#pragma once
// ButtonLook: how a button's state changes the widgets drawn on its object and below it. A
// pressed button's widgets are scaled about the button's centre by Button::pressedScale and
// multiplied by pressedTint; a button that is not interactable multiplies them by
// disabledTint; otherwise they are drawn as they are. Screen pixels.

#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;

struct ButtonLook {
  Vector2 centre;
  float scale = 1.0f;
  Color tint = Color::White();

  // The look of `button` whose rectangle is drawn at `buttonRect`.
  static ButtonLook Of(const Button& button, const Rect& buttonRect);

  bool Changes() const { return scale != 1.0f || tint != Color::White(); }
  Vector2 Place(Vector2 p) const { return {centre.x + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale}; }
  Rect Place(const Rect& r) const {
    Vector2 corner = Place(Vector2{r.x, r.y});
    return {corner.x, corner.y, r.width * scale, r.height * scale};
  }
  Color Tint(Color c) const { return c * tint; }
};

}  // namespace engine
