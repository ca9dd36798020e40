#pragma once
// UIHealthBar: the health bar over one ship, a widget inside the ship's template.
//
// Before its first frame it takes the canvas group of its own object and the ShipController
// on its object or a parent, follows the ship's onDamageReceived and shows the current
// health once. Showing: percent = health / the ship data's health, clamped to 0..1; the
// canvas group fades over `duration` seconds to 0 at exactly 0 or 1 (untouched and sunk
// ships show no bar), else to 1; the foreground fill tweens to percent over `duration`, and
// when it arrives the middleground fill follows over another `duration`, so the middle
// layer shows the last loss for a while. A new update replaces the tweens still running.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class ShipController;

class UIHealthBar : public engine::Component {
 public:
  // The ship's health as a fraction of its data's health, 0..1 (0 without ship or data).
  float Percent() const;
  void UpdateBar();
  void HandleDamage(ShipController* ship);

  // Set by the template.
  engine::Ref<engine::Image> middleground;
  engine::Ref<engine::Image> foreground;
  float duration = 0.0f;  // seconds
  // Taken before the first frame.
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<ShipController> ship;

 protected:
  void BeforeFirstFrame() override;
  void OnDestroy() override;

 private:
  engine::Tween FadeTo(float alpha);
  engine::Tween FillTo(const engine::Ref<engine::Image>& image, float amount);

  engine::Tween fade;
  engine::Tween front;
  engine::Tween middle;
};
