#pragma once
// FogHideable: a component that the fog hides while it stands under a covered cell (ships
// do). NodeFogManager finds it as the parent component of a collider its overlap touched.

#include "engine/core/Component.h"

class FogHideable : public engine::Component {
 public:
  // Shown again (true) or hidden (false); told only on changes.
  virtual void UpdateVisual(bool visible) = 0;
};
