/*
 * Projects the corners of a cell's collider bounds through the camera and keeps the smallest and
 * largest screen coordinates.
 */
#include "app/CellScreenBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/field/CellNode.h"

namespace salvo {

std::optional<engine::Rect> CellScreenBox(const CellNode& cell, const engine::Camera& camera) {
  const auto* collider = cell.GetSceneObject().GetComponent<engine::Collider>();
  if (!collider) return std::nullopt;
  const engine::Bounds box = collider->WorldBounds();
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  // Bits 0, 1 and 2 choose the sign of x, y and z: corner 5 (binary 101) is +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    engine::Vector3 world = box.center;
    world.x += (corner & 1) ? box.extents.x : -box.extents.x;
    world.y += (corner & 2) ? box.extents.y : -box.extents.y;
    world.z += (corner & 4) ? box.extents.z : -box.extents.z;
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    // One corner at or behind the camera's plane has no usable projection, and a box without it
    // would be wrong.
    if (p.z <= 0.0f) return std::nullopt;
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace salvo
