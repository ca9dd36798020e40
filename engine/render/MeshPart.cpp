/*
 * Builds a child object that shows one mesh, putting the size into the mesh's local box and
 * leaving the transform's scale untouched.
 */
#include "engine/render/MeshPart.h"

namespace engine {

MeshRenderer* AddMeshPart(SceneObject& parent, const std::string& name, Vector3 localPosition, Vector3 size,
                          const std::string& material, const std::string& mesh) {
  SceneObject* part = SceneObject::Create(name, &parent.GetTransform());
  part->GetTransform().SetLocalPosition(localPosition);
  auto* renderer = part->AddComponent<MeshRenderer>();
  renderer->SetMesh({mesh, Bounds({0, 0, 0}, size)});
  renderer->material = material;
  return renderer;
}

}  // namespace engine
