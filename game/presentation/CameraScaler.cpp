/*
 * Adapts the camera's lens to the screen's aspect ratio, blending between keeping the reference
 * width and keeping the authored value.
 */
#include "game/presentation/CameraScaler.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"

using engine::Mathf::DegToRad;
using engine::Mathf::RadToDeg;

void CameraScaler::OnCreate() {
  BehaviourSingleton<CameraScaler>::OnCreate();
  camera = GetSceneObject().GetComponent<engine::Camera>();
  targetAspect = referenceResolution.x / referenceResolution.y;
  if (engine::Camera* c = camera.Get()) initial = c->orthographic ? c->orthographicSize : c->fieldOfView;
}

void CameraScaler::OnUpdate() {
  if (!autoUpdate) return;
  engine::Camera* c = camera.Get();
  if (!c) return;
  // Starts from the value saved at creation; using the camera's current one would compound the
  // correction with every update.
  float value = GetFOV(initial);
  if (c->orthographic) {
    c->orthographicSize = value;
  } else {
    c->fieldOfView = value;
  }
}

float CameraScaler::CalcFOV(float horizotnalFovDeg, float aspectRation) {
  // Converts through the tangent of the half angle: 90 degrees across at aspect 2 gives about 53.1
  // degrees vertically.
  return 2.0f * engine::Trig::Atan(engine::Trig::Tan(horizotnalFovDeg * DegToRad / 2.0f) / aspectRation) * RadToDeg;
}

float CameraScaler::GetFOV(float current) const {
  const engine::Camera* c = camera.Get();
  if (!c) return current;
  float adapted = 0.0f;
  if (c->orthographic) {
    adapted = targetAspect / c->Aspect() * current;
  } else {
    // The inverted aspect runs the same formula backwards, from vertical to horizontal.
    float horizontal = CalcFOV(current, 1.0f / targetAspect);
    adapted = CalcFOV(horizontal, c->Aspect());
  }
  return engine::Mathf::Lerp(adapted, current, widthToHeight);
}
