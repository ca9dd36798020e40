#pragma once
// Matrix4x4: a 4 x 4 float matrix for poses and projections, stored column-major (the
// layout OpenGL ES and WebGL take as is). Points are columns: M * p, so A * B applies B
// first. Conventions follow the world's (left-handed, y up, z forward): the projections
// take view space in which the camera looks along +z and map the visible volume to
// normalised device coordinates -1..1 on all three axes (near plane at z = -1). Offers
// construction (TRS, perspective, orthographic), products, inverse and transforming points
// and directions. Leaves out decomposition back into position, rotation and scale.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Matrix4x4 {
  // m[column * 4 + row]
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 Zero();
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Scale first, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Vertical field of view in degrees, aspect = width / height, clip distances > 0.
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  bool operator==(const Matrix4x4& o) const;

  Matrix4x4 Transpose() const;
  float Determinant() const;
  // The inverse; the zero matrix when the matrix is singular.
  Matrix4x4 Inverse() const;

  // Full product with w = 1, then division by the resulting w (projections). A point that
  // maps to w = 0 comes back undivided.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine product (the bottom row is taken as 0 0 0 1): poses.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Directions: no translation.
  Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace engine
