#pragma once
// FillGeometry: the triangles that show an image quad, in screen pixels. A simple quad is
// two triangles over its rect; a filled one shows FillAmount of it: Horizontal and Vertical
// shorten the rect from the fill origin, the radial methods sweep a fan about the centre
// (Radial360), the middle of the origin edge (Radial180) or the origin corner (Radial90).
// A fill of 0 gives no triangles.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

// The visible rectangle of a linear fill (Horizontal or Vertical); the whole rect otherwise.
Rect LinearFillRect(const UiQuad& quad);
// Triangle corners, three per triangle.
std::vector<Vector2> FillTriangles(const UiQuad& quad);
// The same, appended to `out`.
void AppendFillTriangles(const UiQuad& quad, std::vector<Vector2>& out);

}  // namespace engine
