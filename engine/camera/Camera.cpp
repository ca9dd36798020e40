/*
 * Converts points between world, viewport and screen coordinates, using the owner's Transform, the
 * lens fields and the current aspect. The pixel methods only scale by the Screen's size and rely
 * on the viewport methods, which work in the camera's local axes. Nothing is cached here, so a
 * changed pose or lens shows in the next call. Enabling and disabling maintain the registry that
 * Main() searches.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Trig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Keeps divisions finite for points on the camera plane.
float NonZero(float v) {
  // Pushes a tiny value out to 1e-7 with its sign kept; zero counts as positive.
  if (std::fabs(v) >= 1e-7f) return v;
  return v < 0.0f ? -1e-7f : 1e-7f;
}

}  // namespace

float Camera::Aspect() const { return aspectOverride_ > 0.0f ? aspectOverride_ : Screen::Aspect(); }

// Zero is the mark that Aspect() reads as not fixed, so negative values are folded into it.
void Camera::SetAspect(float aspect) { aspectOverride_ = aspect > 0.0f ? aspect : 0.0f; }

float Camera::PixelWidth() const { return static_cast<float>(Screen::Width()); }
float Camera::PixelHeight() const { return static_cast<float>(Screen::Height()); }

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Transform& t = GetTransform();
  return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // The rightmost factor acts first: the camera's position must be taken away before its rotation
  // is undone.
  return Matrix4x4::Rotate(Quaternion::Inverse(t.Rotation())) * Matrix4x4::Translate(-t.Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
  float h = orthographicSize;
  return Matrix4x4::Orthographic(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  Vector3 v = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  float aspect = Aspect();
  // Half the view's height at the point's depth: at 60 degrees and z = 10 it is about 5.77, so a
  // point 5.77 up lands on viewport y = 1. Behind the camera it turns negative and mirrors x and
  // y; the returned z reveals that.
  float halfHeight = orthographic ? orthographicSize : engine::Trig::Tan(fieldOfView * Mathf::DegToRad * 0.5f) * NonZero(v.z);
  float halfWidth = halfHeight * aspect;
  return {0.5f + 0.5f * v.x / NonZero(halfWidth), 0.5f + 0.5f * v.y / NonZero(halfHeight), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * PixelWidth(), v.y * PixelHeight(), v.z};
}

Vector3 Camera::ViewportToCameraSpace(Vector3 viewport) const {
  // Nothing is divided here, so depth 0 needs no guard: in perspective every viewport point then
  // falls on the camera's position.
  float halfHeight = orthographic ? orthographicSize : engine::Trig::Tan(fieldOfView * Mathf::DegToRad * 0.5f) * viewport.z;
  float halfWidth = halfHeight * Aspect();
  return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * ViewportToCameraSpace(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = PixelWidth();
  float h = PixelHeight();
  // A Screen without width or height gives the view's centre instead of a division by zero.
  return ViewportToWorldPoint({w > 0.0f ? screen.x / w : 0.5f, h > 0.0f ? screen.y / h : 0.5f, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(origin, GetTransform().Forward());
  const Transform& t = GetTransform();
  // The near-plane point seen from the camera's position; with a zero near plane the
  // direction is taken at unit depth instead.
  Vector3 through = nearClipPlane > 0.0f ? origin : ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
  return Ray(origin, through - t.Position());
}

Ray Camera::ScreenPointToRay(Vector2 pixels) const {
  float w = PixelWidth();
  float h = PixelHeight();
  return ViewportPointToRay({w > 0.0f ? pixels.x / w : 0.5f, h > 0.0f ? pixels.y / h : 0.5f});
}

Camera* Camera::Main() {
  for (const Ref<Camera>& r : EnabledRegistry<Camera>::Entries()) {
    Camera* c = r.Get();
    // isMain is read on each call, so setting it needs no registration.
    if (c && c->isMain && c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

void Camera::OnEnable() { EnabledRegistry<Camera>::Add(*this); }

void Camera::OnDisable() { EnabledRegistry<Camera>::Remove(*this); }

}  // namespace engine
