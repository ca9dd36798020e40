/*
 * Derives a renderer's world box from its local one and keeps the public `material` and the
 * private slot list in agreement.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

Bounds Renderer::WorldBounds() const {
  const Transform& transform = GetTransform();
  Bounds local;
  if (!LocalBounds(local)) return Bounds(transform.Position(), Vector3::Zero());
  Vector3 halfExtents = Vector3::Scale(transform.LossyScale(), local.extents);
  return OrientedBox(transform.TransformPoint(local.center), halfExtents, transform.Rotation()).ToBounds();
}

std::vector<std::string> Renderer::Materials() const {
  if (materials.empty()) return {material};
  std::vector<std::string> slots = materials;
  // `material` can be assigned directly after SetMaterials, so it overrides the stored slot 0.
  slots[0] = material;
  return slots;
}

void Renderer::SetMaterials(std::vector<std::string> slots) {
  // Slot 0 must be copied before the move below empties `slots`.
  material = slots.empty() ? std::string() : slots[0];
  materials = std::move(slots);
}

}  // namespace engine
