#pragma once
// UIAmmoItem: one shot of a shot row, shown full or used by switching the objects of its
// two images. Carries authored content; no game code drives it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UIAmmoItem : public engine::Component {
 public:
  // True while the full image's object is active.
  bool IsFull() const;
  // Activates the full image and deactivates the used one, or the other way round.
  void SetIsFull(bool value);

  engine::Ref<engine::Image> full;  // set by the template
  engine::Ref<engine::Image> used;
};
