/*
 * Compares the main camera's pose with the one kept from the previous call and counts the calls in
 * a row that found no change.
 */
#include "app/CameraSettle.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"

namespace salvo {

CameraSettle::Pose CameraSettle::PoseOf(const engine::Camera& camera) {
  const engine::Transform& t = camera.GetSceneObject().GetTransform();
  engine::Vector3 p = t.Position();
  engine::Quaternion q = t.Rotation();
  float lens = camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
  const float projection = camera.orthographic ? 1.0f : 0.0f;
  return {p.x, p.y, p.z, q.x, q.y, q.z, q.w, lens, projection, camera.Aspect(), camera.nearClipPlane};
}

void CameraSettle::Watch() {
  engine::Camera* main = engine::Camera::Main();
  // Without a main camera the count restarts, so a camera that returns has to prove its rest
  // again.
  if (!main) {
    camera.Reset();
    still = 0;
    return;
  }
  Pose pose = PoseOf(*main);
  // A blend's first frame leaves the pose where it was: the brain says it has begun.
  const engine::CameraBrain* brain = main->GetSceneObject().GetComponent<engine::CameraBrain>();
  bool same = camera.Get() == main && pose == last && !(brain && brain->IsBlending());
  camera = main;
  last = pose;
  // The first frame of a pose counts 0, so a camera settles on the third equal frame after it (0,
  // 1, 2, 3).
  still = same ? still + 1 : 0;
}

}  // namespace salvo
