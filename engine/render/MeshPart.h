#pragma once
// A child object carrying one mesh: the usual way object templates build their looks.

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Creates `name` under `parent` at `localPosition` with a MeshRenderer drawing `mesh`
// ("Box", "Plane", "Sphere", "Cylinder") fitted to a box of `size`, in `material`.
MeshRenderer* AddMeshPart(SceneObject& parent, const std::string& name, Vector3 localPosition, Vector3 size,
                          const std::string& material, const std::string& mesh = "Box");

}  // namespace engine
