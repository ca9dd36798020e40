/*
 * Shares the main camera with the canvas and looks it up again in an update only while the
 * reference is empty.
 */
#include "game/presentation/UIWorldSpaceCanvas.h"

#include "engine/core/SceneObject.h"

void UIWorldSpaceCanvas::OnCreate() {
  canvas = GetSceneObject().GetComponent<engine::Canvas>();
  TakeMainCamera();
}

void UIWorldSpaceCanvas::TakeMainCamera() {
  camera = engine::Camera::Main();
  if (canvas) canvas->worldCamera = camera;
}

void UIWorldSpaceCanvas::OnUpdate() {
  if (!camera) TakeMainCamera();
  if (!lookAtCamera || !camera) return;
  GetTransform().LookAt(camera->GetTransform());
}
