/*
 * Turns the dial's angle into a point on a circle and moves this widget there.
 */
#include "game/presentation/UIWheelPointer.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

engine::Vector2 UIWheelPointer::PointAt(float degrees, float radius) {
  const float radians = degrees * engine::Mathf::DegToRad;
  // 0 degrees gives (0, radius) and 90 degrees gives (-radius, 0), hence the minus on the sine.
  return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

void UIWheelPointer::Place() {
  const engine::Transform* turning = dial.Get();
  auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
  if (!turning || !rect) return;
  rect->anchoredPosition = PointAt(turning->LocalEulerAngles().z, radius);
}
