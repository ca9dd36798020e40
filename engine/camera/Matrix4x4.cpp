/*
 * Builds pose and projection matrices, and multiplies, inverts and applies them. The builders
 * start from the identity that a default matrix holds and overwrite what they need, or from Zero()
 * where the identity's ones would be wrong. Determinant() and Inverse() share one set of 2 x 2
 * minors, so both judge a matrix by the same number. The operations return new values and leave
 * their operands alone.
 */
#include "engine/camera/Matrix4x4.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Zero() {
  Matrix4x4 z;
  for (float& v : z.m) v = 0.0f;
  return z;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r;
  r(0, 3) = t.x;
  r(1, 3) = t.y;
  r(2, 3) = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // The columns are the rotated basis vectors, so the quaternion's own conventions hold.
  Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
  Matrix4x4 r;
  for (int c = 0; c < 3; ++c) {
    r(0, c) = axes[c].x;
    r(1, c) = axes[c].y;
    r(2, c) = axes[c].z;
  }
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // With no rotation, scale 2 and position x = 5, a point at x = 1 goes to 2 and then to 7.
  return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
  float cot = 1.0f / engine::Trig::Tan(fov * Mathf::DegToRad * 0.5f);
  Matrix4x4 r = Zero();
  r(0, 0) = cot / aspect;
  r(1, 1) = cot;
  // This entry and the next fix the depth range together with the division by w: n = 1 and f = 3
  // give 2 and -3, so z = 1 maps to (2 - 3) / 1 = -1 and z = 3 to (6 - 3) / 3 = 1. The planes must
  // differ.
  r(2, 2) = (f + n) / (f - n);
  r(2, 3) = -2.0f * f * n / (f - n);
  // Copies view depth into w, so that MultiplyPoint's division shrinks distant points. Starting
  // from the identity would leave a stray 1 at (3, 3) and spoil this.
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Orthographic(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (rt - l);
  r(1, 1) = 2.0f / (t - b);
  // Depth stays linear and w stays 1: n = 1 and f = 3 give a factor of 1 and an offset of -2,
  // taking z = 1 to -1 and z = 3 to 1.
  r(2, 2) = 2.0f / (f - n);
  r(0, 3) = -(rt + l) / (rt - l);
  r(1, 3) = -(t + b) / (t - b);
  r(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r = Zero();
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i) {
    // There is no tolerance: results that differ by rounding are unequal, and a NaN makes a matrix
    // unequal even to itself.
    if (m[i] != o.m[i]) return false;
  }
  return true;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

namespace {

// Cofactor expansion over 2 x 2 minors of the top and bottom row pairs.
struct Minors {
  // s comes from rows 0 and 1, c from rows 2 and 3; in both the index runs over the column pairs
  // 01, 02, 03, 12, 13, 23. Entries i and 5 - i therefore cover complementary columns, the pairs
  // DeterminantOf multiplies.
  float s[6];
  float c[6];
};

Minors MinorsOf(const Matrix4x4& a) {
  Minors k;
  k.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  k.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  k.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  k.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  k.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  k.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  k.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  k.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  k.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  k.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  k.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  k.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  return k;
}

float DeterminantOf(const Minors& k) {
  return k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] + k.s[5] * k.c[0];
}

}  // namespace

float Matrix4x4::Determinant() const { return DeterminantOf(MinorsOf(*this)); }

Matrix4x4 Matrix4x4::Inverse() const {
  const Matrix4x4& a = *this;
  Minors k = MinorsOf(a);
  float det = DeterminantOf(k);
  // Just an exact zero or a non-finite determinant is refused; a nearly singular matrix goes on
  // and can yield huge entries.
  if (det == 0.0f || !std::isfinite(det)) return Zero();
  float inv = 1.0f / det;
  const float* s = k.s;
  const float* c = k.c;
  Matrix4x4 r;
  // Transposed cofactors over the determinant: result columns 0 and 1 draw on the c minors,
  // columns 2 and 3 on the s minors.
  r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * inv;
  r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * inv;
  r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * inv;
  r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * inv;
  r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * inv;
  r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * inv;
  r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * inv;
  r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * inv;
  r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * inv;
  r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * inv;
  r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * inv;
  r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * inv;
  r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * inv;
  r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * inv;
  r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * inv;
  r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * inv;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
  float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
  float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
  float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
  // Perspective gives w = 0 for points in the camera's plane. A negative w, from behind the
  // camera, is still divided and flips x and y.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Column 3 is left out, but a scale in the matrix still changes the vector's length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine
