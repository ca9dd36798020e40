#pragma once
// The renderer's built-in meshes, by mesh name. Each is a unit mesh fitting the box
// -0.5..0.5 on every axis, given as unindexed triangles so faces shade flat:
//   "Box", "Plane" (lies at y = 0), "Sphere", "Cylinder" (stands along y);
//   "Ring": a crosshair seen from above (a flat ring with four ticks pointing at its centre);
//   "Cross": a flat X from corner to corner;
//   "Hull": a boat's hull, the bow pointing to +x, narrower at the keel (-y) than at the deck;
//   "Island": a faceted hill on a wide base (y = -0.5), narrowing to a rounded top;
//   "Rock": a boulder of a few large facets;
//   "Fronds": palm leaves seen from above, blades from the centre outwards.
// The flat shapes (Ring, Cross, Fronds) are prisms along y, so a box of small height makes a mark
// lying on a surface. Any other name (and an empty one) draws a Box.

#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

enum class BuiltInMesh { Box, Plane, Sphere, Cylinder, Ring, Cross, Hull, Island, Rock, Fronds };
constexpr int kBuiltInMeshCount = 10;

BuiltInMesh BuiltInMeshNamed(std::string_view name);
// Whether the name is one of the built-in ones.
bool IsBuiltInMeshName(std::string_view name);
// The names, comma separated, for messages.
const char* BuiltInMeshNames();
// Triangle corners, three per triangle, local units.
std::vector<Vector3> BuiltInMeshTriangles(BuiltInMesh mesh);

}  // namespace engine
