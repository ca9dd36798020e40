#include "engine/render/Renderer.h"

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

}  // namespace engine
