#pragma once
// The renderer's built-in meshes, by mesh name: "Box", "Plane", "Sphere", "Cylinder". Each is
// a unit mesh fitting the box -0.5..0.5 on every axis (the Plane lies at y = 0, the Cylinder
// stands along y), given as unindexed triangles so faces shade flat. Any other name (and an
// empty one) draws a Box.

#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

enum class BuiltInMesh { Box, Plane, Sphere, Cylinder };

BuiltInMesh BuiltInMeshNamed(std::string_view name);
// Whether the name is one of the built-in ones.
bool IsBuiltInMeshName(std::string_view name);
// Triangle corners, three per triangle, local units.
std::vector<Vector3> BuiltInMeshTriangles(BuiltInMesh mesh);

}  // namespace engine
