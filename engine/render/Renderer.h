#pragma once
// Renderer: the base of the components that give an object its look. This is the render
// model only: nothing here draws. A renderer names the material its object is drawn with and
// presents the object's visible extent as a box in the object's local units (LocalBounds);
// WorldBounds carries that box into the world with the object's transform as it is now
// (position, rotation and scale up the parent chain, read on every call, never stale).
// The drawing renderer that comes later reads this model.
//
// The component's enabled flag is the renderer's own: a disabled renderer is not drawn, and
// its bounds stay readable (footprint measures read them whatever the flag).
// Scales are the product of the local scales up the chain: a non-uniform scale under a
// rotated parent (a sheared box) is approximated by that box, as colliders do.
// Left out: drawing, material instances and properties, visibility culling, sorting.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/ui/Color.h"

namespace engine {

class Renderer : public Component {
 public:
  // The box in the object's local units (before its scale). False when there is nothing to
  // draw (a mesh renderer without a mesh).
  virtual bool LocalBounds(Bounds& bounds) const = 0;

  // The axis-aligned world box that holds the local box as the transform places it now; a
  // zero box at the object's world position when there is nothing to draw. World units.
  Bounds WorldBounds() const;

  // Name of the material asset the object is drawn with ("" for the default material).
  std::string material;

  // One material name per slot of the mesh (sub-meshes); slot 0 is `material`. Empty means
  // a single slot drawn with `material`.
  std::vector<std::string> Materials() const;
  // Replaces every slot; `material` becomes slot 0 ("" for an empty list).
  void SetMaterials(std::vector<std::string> slots);
  int MaterialCount() const { return materials.empty() ? 1 : static_cast<int>(materials.size()); }

  // The colour of this renderer's own material instance: while set, the object is drawn in
  // it instead of its material's colour, without touching the shared material.
  void SetInstanceColor(Color color) {
    instanceColor = color;
    hasInstanceColor = true;
  }
  void ClearInstanceColor() { hasInstanceColor = false; }
  bool HasInstanceColor() const { return hasInstanceColor; }
  Color InstanceColor() const { return instanceColor; }

 private:
  std::vector<std::string> materials;
  Color instanceColor;
  bool hasInstanceColor = false;
};

}  // namespace engine
