/*
 * Fits a virtual camera's lens to the screen in two stages: Adapt turns `targetFOV` into `fitted`,
 * and ApplyZoom turns `fitted` into the lens value. Neither stage reads the lens back, so repeated
 * resizes and zoom changes do not compound. The main camera decides whether the value is an
 * orthographic size or a field of view.
 */
#include "game/presentation/VirtualCameraController.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/CameraScaler.h"

namespace {
bool IsOrthographic(const engine::Camera* main) { return main && main->orthographic; }
}  // namespace

void VirtualCameraController::BeforeFirstFrame() {
  if (!camera) camera = GetSceneObject().GetComponent<engine::VirtualCamera>();
  engine::VirtualCamera* virtualCamera = camera.Get();
  if (!virtualCamera) return;
  const engine::CameraLens& lens = virtualCamera->lens;
  targetFOV = IsOrthographic(engine::Camera::Main()) ? lens.orthographicSize : lens.fieldOfView;
  Adapt();
}

void VirtualCameraController::OnUpdate() {
  if (!adapted) return;
  const engine::Camera* main = engine::Camera::Main();
  if (main && main->Aspect() != adaptedAspect) Adapt();
}

void VirtualCameraController::Adapt() {
  engine::VirtualCamera* virtualCamera = camera.Get();
  CameraScaler* scaler = CameraScaler::Instance();
  const engine::Camera* main = engine::Camera::Main();
  if (!virtualCamera || !scaler) return;
  adapted = true;
  // With no main camera the stored aspect is 0, so OnUpdate adapts again once a camera with
  // another aspect appears.
  adaptedAspect = main ? main->Aspect() : 0.0f;
  fitted = scaler->GetFOV(targetFOV);
  ApplyZoom();
}

void VirtualCameraController::SetZoom(float value) {
  zoom = value > 0.0f ? value : 1.0f;
  // Before the first adaptation the zoom is only stored; Adapt applies it later.
  if (adapted) ApplyZoom();
}

void VirtualCameraController::ApplyZoom() {
  engine::VirtualCamera* virtualCamera = camera.Get();
  if (!virtualCamera) return;
  if (IsOrthographic(engine::Camera::Main())) {
    virtualCamera->lens.orthographicSize = fitted / zoom;
    return;
  }
  // Dividing the tangent rather than the angle scales the image by exactly `zoom`: a fitted 90
  // degrees at zoom 2 gives about 53.1, not 45.
  float tanHalf = engine::Trig::Tan(fitted * 0.5f * engine::Mathf::DegToRad) / zoom;
  virtualCamera->lens.fieldOfView = 2.0f * engine::Trig::Atan(tanHalf) * engine::Mathf::RadToDeg;
}
