#pragma once
// MountLook: the drawn copy of a weapon mount (or of a moving part of one, a tube's cap)
// inside the ship's visual. The mount itself stays on the ship's root, where the launchers
// aim and fire from; its look lives in the visual, so it bobs, hides under fog and sinks
// with the hull. After every frame's updates the look takes the source's local rotation
// (a cannon turning toward its target, a cap opening). Positions are set once, by the
// template. A source that is gone leaves the look as it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class MountLook : public engine::Component {
 public:
  engine::Ref<engine::Transform> source;

 protected:
  void OnLateUpdate() override;
};
