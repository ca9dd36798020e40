#pragma once
// UIWorldSpaceCanvas: keeps a world-space widget facing the main camera. At creation it
// takes the main camera and the canvas on its own object and makes the camera the
// canvas's event camera (a widget made before the scene has a main camera, a pooled ship's
// say, takes it at its first frame with one); each frame, with lookAtCamera set, it turns
// its object to look at the camera.

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class UIWorldSpaceCanvas : public engine::Component {
 public:
  bool lookAtCamera = false;  // set by the template
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Canvas> canvas;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void TakeMainCamera();
};
