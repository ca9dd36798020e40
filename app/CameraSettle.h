#pragma once
// CameraSettle: tells when the main camera has come to rest. Watch() is called once per
// frame, after the frame's camera moves; the camera counts as settled once its pose (world
// position and rotation) and lens (projection, field of view or size, aspect) have stayed
// exactly the same for kStillFrames frames in a row, and the camera's brain (if any) is not
// blending between views (the first frame of a blend leaves the pose as it was). A tap reported now is applied in the
// next frame, before the cameras move again, so on a settled camera it lands where its
// screen point was computed.

#include <array>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace salvo {

class CameraSettle {
 public:
  static constexpr int kStillFrames = 3;

  void Watch();
  bool IsSettled() const { return still >= kStillFrames; }

 private:
  using Pose = std::array<float, 11>;
  static Pose PoseOf(const engine::Camera& camera);

  engine::Ref<engine::Camera> camera;
  Pose last{};
  int still = 0;
};

}  // namespace salvo
