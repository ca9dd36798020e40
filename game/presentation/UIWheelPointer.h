#pragma once
// UIWheelPointer: shows where a turning transform points, for screens that cannot draw a
// turned widget: each frame it places its own widget on a circle of `radius` canvas units
// around its anchor, at `dial`'s local angle about z (0 degrees straight up, positive angles
// counter-clockwise). Without a dial it stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

class UIWheelPointer : public engine::Component {
 public:
  engine::Ref<engine::Transform> dial;
  float radius = 0.0f;  // canvas units

  // The point of the circle at `degrees`, relative to its centre.
  static engine::Vector2 PointAt(float degrees, float radius);
  void Place();

 protected:
  void OnCreate() override { Place(); }
  void OnLateUpdate() override { Place(); }
};
