#pragma once
// MeshDescription: what the render model knows of a mesh: the name of the mesh asset and the
// box that holds its vertices, in the local units of the object that shows it. The vertices
// themselves belong to the drawing renderer's mesh store, which comes later.

#include <string>

#include "engine/physics/Bounds.h"

namespace engine {

struct MeshDescription {
  std::string name;
  Bounds localBounds{};
};

}  // namespace engine
