#pragma once
// Camera: the view the scene is seen through, and the mapping between world points and the
// screen. Perspective (vertical fieldOfView in degrees) or orthographic (orthographicSize =
// half the view height in world units). The camera looks along its Transform's forward
// (+z), with its up (+y) on screen; the Transform's scale is not read. The view covers the
// whole Screen; its aspect is the Screen's unless SetAspect fixed one.
//
// Points: viewport points are 0..1 from the bottom-left corner, screen points are pixels
// from the bottom-left corner; in both, z is the depth in world units along the camera's
// forward (negative behind the camera). Rays start on the near plane and point away from
// the camera (ScreenPointToRay and ViewportPointToRay).
//
// Camera::Main() is the first camera, in the order they were enabled, that is enabled on an
// active object and has isMain set; null when there is none. Leaves out viewport rectangles
// smaller than the screen, culling masks, clear flags and rendering.

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool isMain = false;

  // Width / height of the view: the fixed aspect, else the Screen's.
  float Aspect() const;
  void SetAspect(float aspect);  // values at or below 0 restore the Screen's aspect
  void ResetAspect() { aspectOverride_ = 0.0f; }
  float PixelWidth() const;
  float PixelHeight() const;

  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  // Maps the camera space of WorldToCameraMatrix to normalised device coordinates (see Matrix4x4.h).
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 pixels) const;

  static Camera* Main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A point in the camera's local axes (x right, y up, z forward) for a viewport point.
  Vector3 ViewportToCameraSpace(Vector3 viewport) const;

  float aspectOverride_ = 0.0f;
};

}  // namespace engine
