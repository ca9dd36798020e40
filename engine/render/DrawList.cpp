/*
 * Spaces water vertices evenly about the grid's centre and resets a frame's lists; Clear leaves
 * matrices, sky, light, time and screen size as they were.
 */
#include "engine/render/DrawList.h"

namespace engine {

Vector3 WaterGrid::RestVertex(int x, int z) const {
  float step = cells > 0 ? size / static_cast<float>(cells) : 0.0f;
  return {centre.x - size * 0.5f + step * static_cast<float>(x), centre.y, centre.z - size * 0.5f + step * static_cast<float>(z)};
}

void DrawList::Clear() {
  hasCamera = false;
  meshes.clear();
  water.cells = 0;
  quads.clear();
  texts.clear();
  rings.clear();
  ui.clear();
}

}  // namespace engine
