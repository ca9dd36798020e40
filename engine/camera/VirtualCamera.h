#pragma once
// VirtualCamera: a candidate view for the CameraBrain, which shows the live one (highest
// priority among the virtual cameras enabled on active objects; on a tie the one enabled
// most recently).
//
// Pose: with a follow target the position is the target's world position + followOffset
// (world axes), else this object's world position. With a look-at target the rotation faces
// the target's world position + lookAtOffset (world up), else it is this object's world
// rotation. The lens is copied to the camera as it stands. State() is computed on demand;
// the brain reads it every frame, so moving targets are tracked. Leaves out damping,
// composers, noise and per-camera blend settings.

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  int priority = 0;
  CameraLens lens;
  Ref<Transform> follow;
  Vector3 followOffset{};
  Ref<Transform> lookAt;
  Vector3 lookAtOffset{};

  CameraState State() const;
  // Rises every time the camera is enabled; orders ties of priority.
  std::uint64_t ActivationStamp() const { return activationStamp_; }

  // The virtual cameras enabled on active objects, in the order they were enabled.
  static std::vector<VirtualCamera*> Candidates();
  // The one a brain would make live now, or null.
  static VirtualCamera* ChooseLive();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t activationStamp_ = 0;
};

}  // namespace engine
