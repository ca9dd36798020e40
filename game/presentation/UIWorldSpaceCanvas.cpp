#include "game/presentation/UIWorldSpaceCanvas.h"

#include "engine/core/SceneObject.h"

void UIWorldSpaceCanvas::OnCreate() {
  camera = engine::Camera::Main();
  canvas = GetSceneObject().GetComponent<engine::Canvas>();
  if (canvas) canvas->worldCamera = camera;
}

void UIWorldSpaceCanvas::OnUpdate() {
  if (!lookAtCamera || !camera) return;
  GetTransform().LookAt(camera->GetTransform());
}
