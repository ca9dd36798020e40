#pragma once
// NavigationArea: a component that declares navigable water, as axis-aligned rectangles on
// its object's local XZ plane. The water plane is the object's local y = 0 plane, so an
// area placed at height h on an unturned object keeps agents at y = h. Rectangles follow
// the object's transform (position, rotation about y, scale).
//
// Enabled areas on active objects are registered (OnEnable / OnDisable); the static
// queries look at all of them, the first enabled area containing a point deciding its
// height. Rectangle edges are navigable. Left out: holes, polygons, obstacles and paths
// around them: agents go in a straight line, which suits open water.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Local XZ rectangle: `center` and `size` use (x, z) as their (x, y).
struct NavigationRectangle {
  Vector2 center{};
  Vector2 size{};
  bool Contains(float x, float z) const;
};

class NavigationArea : public Component {
 public:
  void AddRectangle(Vector2 center, Vector2 size) { rectangles_.push_back({center, size}); }
  void ClearRectangles() { rectangles_.clear(); }
  const std::vector<NavigationRectangle>& Rectangles() const { return rectangles_; }

  // Whether the point's projection onto this area's plane lies in one of its rectangles;
  // when it does, `onWater` is that projection in world space.
  bool Project(Vector3 point, Vector3& onWater) const;

  // Over every registered area.
  static bool IsNavigable(Vector3 point);
  static bool SamplePosition(Vector3 point, Vector3& onWater);
  static std::size_t RegisteredCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<NavigationRectangle> rectangles_;
};

}  // namespace engine
