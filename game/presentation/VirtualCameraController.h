#pragma once
// VirtualCameraController: adapts the lens of the virtual camera on its object to the
// screen. Before its first frame targetFOV takes the lens's field of view (or its
// orthographic size when the main camera is orthographic) and the lens gets
// CameraScaler::GetFOV(targetFOV). Without a scaler in the scene the lens stays as authored.
//
// The screen's shape can change afterwards (a desktop window resized or made full screen):
// whenever the main camera's aspect differs from the one the lens was adapted to, the lens
// is adapted again from targetFOV, in the update pass, so the brain blends and shows the
// lens for the screen of that frame.
//
// A zoom of k (1 by default; the aim view sets it) narrows the adapted lens: tan of half the
// field of view, or the orthographic size, is divided by k.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VirtualCameraController : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> camera;
  float targetFOV = 0.0f;

  // The lens adapted to the screen before any zoom (targetFOV until the first adaptation).
  float FittedFOV() const { return fitted; }
  float Zoom() const { return zoom; }
  // Values at or below 0 are taken as 1; the lens changes at once.
  void SetZoom(float value);

 protected:
  void BeforeFirstFrame() override;
  void OnUpdate() override;

 private:
  void Adapt();

  bool adapted = false;
  float adaptedAspect = 0.0f;  // the main camera's width / height when the lens was adapted
  float fitted = 0.0f;
  float zoom = 1.0f;

  void ApplyZoom();
};
