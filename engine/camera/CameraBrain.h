#pragma once
// CameraBrain: sits on the object of a Camera and drives it from the virtual cameras.
//
// Every frame, after all updates (OnLateUpdate), it picks the live virtual camera
// (VirtualCamera::ChooseLive) and writes its state (pose to the Transform, lens to the
// Camera's fieldOfView, orthographicSize and clip planes). When the live camera changes it
// raises liveCameraChanged(incoming, outgoing) and blends: from the camera's state at that
// moment to the new live camera's current state, over defaultBlend.time seconds of game
// time (real time with ignoreTimeScale) shaped by the style. The blend starts at 0 in the
// frame of the change and ends after the blend time has passed; a change during a blend
// starts a new blend from wherever the camera is. A blend time of 0 (or the Cut style)
// cuts: the new state is written at once. The brain's first live camera is always cut to.
// With no candidate the camera stays where it is. Leaves out per-pair blend settings and
// custom curves (the tween library has them).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/camera/CameraState.h"

namespace engine {

class Camera;
class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds
};

class CameraBrain : public Component {
 public:
  CameraBlendDefinition defaultBlend;
  bool ignoreTimeScale = false;
  // (incoming, outgoing); either may be null (no camera, or one that was destroyed).
  Event<VirtualCamera*, VirtualCamera*> liveCameraChanged;

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // Ends a blend going on: the next late update writes the live camera's own state.
  void FinishBlend() { blending_ = false; }
  // 0..1 through the current blend (shaped by the style); 1 when not blending.
  float BlendWeight() const;

  // The 0..1 curve of a blend style at linear progress t (clamped): EaseInOut is
  // 3t^2 - 2t^3, Linear is t, Cut is 1.
  static float Ease(CameraBlendStyle style, float t);

 protected:
  void OnLateUpdate() override;

 private:
  void SwitchTo(VirtualCamera* incoming, Camera& camera);
  void Apply(const CameraState& state, Camera& camera);
  CameraState Capture(const Camera& camera) const;

  Ref<VirtualCamera> live_;
  ObjectId liveId_;
  bool hadLive_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  CameraState blendFrom_;
};

}  // namespace engine
