#pragma once
// VirtualCameraController: adapts the lens of the virtual camera on its object to the
// screen once, before its first frame: targetFOV takes the lens's field of view (or its
// orthographic size when the main camera is orthographic) and the lens gets
// CameraScaler::GetFOV(targetFOV). Without a scaler in the scene the lens stays as authored.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VirtualCameraController : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> camera;
  float targetFOV = 0.0f;

 protected:
  void BeforeFirstFrame() override;
};
