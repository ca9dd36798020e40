#include "game/presentation/VirtualCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/CameraScaler.h"

void VirtualCameraController::BeforeFirstFrame() {
  if (!camera) camera = GetSceneObject().GetComponent<engine::VirtualCamera>();
  engine::VirtualCamera* virtualCamera = camera.Get();
  if (!virtualCamera) return;
  const engine::Camera* main = engine::Camera::Main();
  const bool orthographic = main && main->orthographic;
  engine::CameraLens& lens = virtualCamera->lens;
  targetFOV = orthographic ? lens.orthographicSize : lens.fieldOfView;
  CameraScaler* scaler = CameraScaler::Instance();
  if (!scaler) return;
  float adapted = scaler->GetFOV(targetFOV);
  if (orthographic) {
    lens.orthographicSize = adapted;
  } else {
    lens.fieldOfView = adapted;
  }
}
