/*
 * Answers whether a world point lies over navigable water and where it lands on the water plane.
 * SamplePosition walks the registry shared by enabled areas, and each area's Project tests the
 * point in local space.
 */
#include "engine/nav/NavigationArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {


}  // namespace

bool NavigationRectangle::Contains(float x, float z) const {
  // Taking absolute values makes a negative size cover the same rectangle as a positive one.
  // Center 1 with size 4 spans -1 to 3.
  float hx = std::fabs(size.x) * 0.5f;
  float hz = std::fabs(size.y) * 0.5f;
  return std::fabs(x - center.x) <= hx && std::fabs(z - center.y) <= hz;
}

bool NavigationArea::Project(Vector3 point, Vector3& onWater) const {
  const Transform& t = GetTransform();
  Vector3 local = t.InverseTransformPoint(point);
  bool inside = std::any_of(rectangles_.begin(), rectangles_.end(),
                            [&](const NavigationRectangle& r) { return r.Contains(local.x, local.z); });
  if (!inside) return false;
  // The local height is dropped before going back to world space; onWater is left untouched on a
  // miss.
  onWater = t.TransformPoint({local.x, 0.0f, local.z});
  return true;
}

bool NavigationArea::IsNavigable(Vector3 point) {
  Vector3 ignored;
  return SamplePosition(point, ignored);
}

bool NavigationArea::SamplePosition(Vector3 point, Vector3& onWater) {
  for (const Ref<NavigationArea>& entry : EnabledRegistry<NavigationArea>::Entries()) {
    // An entry may yield null, so it is checked before use.
    const NavigationArea* area = entry.Get();
    if (area && area->IsActiveAndEnabled() && area->Project(point, onWater)) return true;
  }
  return false;
}

std::size_t NavigationArea::RegisteredCount() { return EnabledRegistry<NavigationArea>::Entries().size(); }

void NavigationArea::OnEnable() { EnabledRegistry<NavigationArea>::Add(*this); }

void NavigationArea::OnDisable() { EnabledRegistry<NavigationArea>::Remove(*this); }

}  // namespace engine
