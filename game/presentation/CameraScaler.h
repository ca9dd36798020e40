#pragma once
// CameraScaler: adapts camera views authored for a reference resolution to the screen's
// aspect. A per-scene singleton on the main camera (not created on demand, not kept
// across scene loads).
//
// At creation it takes the Camera on its object, targetAspect = reference width / height,
// and initial = the camera's orthographic size (orthographic) or vertical field of view in
// degrees (perspective). With autoUpdate it applies GetFOV(initial) every frame.
//
// widthToHeight (0..1) chooses what is kept: 0 keeps the reference width on screen, 1 the
// authored height; values between blend the two.

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "framework/singletons/BehaviourSingleton.h"

class CameraScaler : public Zarn::OrrinSingleton::BehaviourSingleton<CameraScaler> {
 public:
  static constexpr Zarn::OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{false, false};

  engine::Vector2 referenceResolution{1080.0f, 1920.0f};  // pixels: width, height
  float widthToHeight = 0.0f;
  bool autoUpdate = false;
  engine::Ref<engine::Camera> camera;
  float targetAspect = 0.0f;  // reference width / height
  float initial = 0.0f;       // the camera's authored size or vertical field of view

  // The adapted orthographic size or vertical field of view (degrees) for an authored one;
  // `current` unchanged without a camera.
  float GetFOV(float current) const;
  // The angle (degrees) that has the same half-width as horizotnalFovDeg when the aspect
  // changes by aspectRation: 2 × atan(tan(f / 2) / a).
  static float CalcFOV(float horizotnalFovDeg, float aspectRation);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
