#pragma once
// CameraLens and CameraState: what a camera shows, as plain values that virtual cameras
// produce and the camera brain blends. Angles are degrees, sizes and distances world units.
// Leaves out lens shift, physical sensor sizes and depth of field.

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct CameraLens {
  float fieldOfView = 60.0f;       // vertical, perspective cameras
  float orthographicSize = 5.0f;   // half the view height, orthographic cameras
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t) {
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
            Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t), Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
  }
};

struct CameraState {
  Vector3 position{};
  Quaternion rotation{};
  CameraLens lens{};

  // Positions and lenses interpolate linearly, rotations spherically; t is clamped to 0..1.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            CameraLens::Lerp(a.lens, b.lens, t)};
  }
};

}  // namespace engine
