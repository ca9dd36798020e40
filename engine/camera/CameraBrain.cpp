/*
 * Keeps one camera in step with whichever virtual camera is chosen in each late update. A change
 * of choice goes through SwitchTo, which captures the camera as it stands and sets up a blend or a
 * cut; later frames advance the blend timer. While a live camera exists, the frame ends in Apply,
 * with either the target state or a mix of it and the captured one.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

float CameraBrain::Ease(CameraBlendStyle style, float t) {
  t = Mathf::Clamp01(t);
  switch (style) {
    case CameraBlendStyle::Cut: return 1.0f;
    case CameraBlendStyle::Linear: return t;
    // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625, behind linear.
    case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

float CameraBrain::BlendWeight() const {
  if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
  return Ease(defaultBlend.style, blendElapsed_ / blendDuration_);
}

CameraState CameraBrain::Capture(const Camera& camera) const {
  const Transform& t = GetTransform();
  return {t.Position(), t.Rotation(),
          {camera.fieldOfView, camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane}};
}

void CameraBrain::Apply(const CameraState& s, Camera& camera) {
  GetTransform().SetPositionAndRotation(s.position, s.rotation);
  camera.fieldOfView = s.lens.fieldOfView;
  camera.orthographicSize = s.lens.orthographicSize;
  camera.nearClipPlane = s.lens.nearClipPlane;
  camera.farClipPlane = s.lens.farClipPlane;
}

void CameraBrain::SwitchTo(VirtualCamera* incoming, Camera& camera) {
  VirtualCamera* outgoing = live_.Get();
  live_ = incoming;
  liveId_ = incoming ? incoming->Id() : ObjectId{};
  // hadLive_ is never reset, so after a spell with no candidates the next camera can blend from
  // the pose that was held.
  bool cut = !hadLive_ || defaultBlend.style == CameraBlendStyle::Cut || defaultBlend.time <= 0.0f;
  blending_ = incoming && !cut;
  blendElapsed_ = 0.0f;
  blendDuration_ = defaultBlend.time;
  // Must be read before Apply writes this frame's pose; in mid-blend it picks up the mixed pose,
  // so the new blend starts without a jump.
  blendFrom_ = Capture(camera);
  if (incoming) hadLive_ = true;
  liveCameraChanged.Invoke(incoming, outgoing);
}

void CameraBrain::OnLateUpdate() {
  Camera* camera = GetSceneObject().GetComponent<Camera>();
  if (!camera) return;
  VirtualCamera* best = VirtualCamera::ChooseLive();
  ObjectId bestId = best ? best->Id() : ObjectId{};
  // Ids are compared because live_ yields null once its camera is destroyed, while liveId_ still
  // shows that the choice changed.
  if (bestId != liveId_) {
    SwitchTo(best, *camera);
  } else if (blending_) {
    // The frame of the switch skips this branch, so a blend is first applied at weight 0.
    blendElapsed_ += ignoreTimeScale ? Time::RealDeltaTime() : Time::DeltaTime();
    // The slack keeps float sums of frame times from adding one frame to the blend.
    if (blendElapsed_ + 1e-5f >= blendDuration_) blending_ = false;
  }
  // A handler of liveCameraChanged may have destroyed or disabled the incoming camera.
  VirtualCamera* live = live_.Get();
  if (!live) {
    blending_ = false;
    return;
  }
  CameraState target = live->State();
  Apply(blending_ ? CameraState::Lerp(blendFrom_, target, BlendWeight()) : target, *camera);
}

}  // namespace engine
