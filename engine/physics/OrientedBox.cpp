#include "engine/physics/OrientedBox.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The relative pose of b in a's frame, as the separating-axis test reads it.
struct RelativeFrame {
  float r[3][3];     // r[i][j] = a.axis i . b.axis j
  float absR[3][3];
  float t[3];        // centre offset in a's axes
};

RelativeFrame MakeFrame(const OrientedBox& a, const OrientedBox& b) {
  RelativeFrame f{};
  Vector3 d = b.center - a.center;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      f.r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
      f.absR[i][j] = std::fabs(f.r[i][j]);
    }
    f.t[i] = Vector3::Dot(d, a.axes[i]);
  }
  return f;
}

// Separated along a unit axis when the centre distance reaches the summed radii minus the
// tolerance: touching counts as separated.
bool Separated(float distance, float radiusA, float radiusB) {
  return distance >= radiusA + radiusB - OrientedBox::ContactTolerance;
}

bool SeparatedOnFaceAxes(const RelativeFrame& f, Vector3 ea, Vector3 eb) {
  for (int i = 0; i < 3; ++i) {
    float rb = eb.x * f.absR[i][0] + eb.y * f.absR[i][1] + eb.z * f.absR[i][2];
    if (Separated(std::fabs(f.t[i]), ea[i], rb)) return true;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea.x * f.absR[0][j] + ea.y * f.absR[1][j] + ea.z * f.absR[2][j];
    float distance = std::fabs(f.t[0] * f.r[0][j] + f.t[1] * f.r[1][j] + f.t[2] * f.r[2][j]);
    if (Separated(distance, ra, eb[j])) return true;
  }
  return false;
}

// Axes a.i x b.j. Nearly parallel edge pairs give no usable axis; the face axes already
// decide those cases.
bool SeparatedOnEdgeAxes(const RelativeFrame& f, Vector3 ea, Vector3 eb) {
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      float length = std::sqrt(std::fmax(0.0f, 1.0f - f.r[i][j] * f.r[i][j]));
      if (length < 1e-3f) continue;
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * f.absR[i2][j] + ea[i2] * f.absR[i1][j];
      float rb = eb[j1] * f.absR[i][j2] + eb[j2] * f.absR[i][j1];
      float distance = std::fabs(f.t[i2] * f.r[i1][j] - f.t[i1] * f.r[i2][j]);
      if (Separated(distance / length, ra / length, rb / length)) return true;
    }
  }
  return false;
}

}  // namespace

// The columns of the rotation matrix, written out: the queries build one box per collider
// and call, and this is the hot part of it.
OrientedBox::OrientedBox(Vector3 center_, Vector3 halfExtents_, Quaternion q)
    : center(center_), halfExtents(Abs(halfExtents_)) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
  axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
  axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

Bounds OrientedBox::ToBounds() const {
  Vector3 extents = Abs(axes[0]) * halfExtents.x + Abs(axes[1]) * halfExtents.y + Abs(axes[2]) * halfExtents.z;
  Bounds b;
  b.center = center;
  b.extents = extents;
  return b;
}

bool OrientedBox::Overlaps(const OrientedBox& a, const OrientedBox& b) {
  RelativeFrame f = MakeFrame(a, b);
  if (SeparatedOnFaceAxes(f, a.halfExtents, b.halfExtents)) return false;
  return !SeparatedOnEdgeAxes(f, a.halfExtents, b.halfExtents);
}

bool OrientedBox::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  Vector3 enterNormal{};
  Vector3 offset = ray.origin - center;
  for (int i = 0; i < 3; ++i) {
    float o = Vector3::Dot(offset, axes[i]);
    float d = Vector3::Dot(ray.direction, axes[i]);
    float e = halfExtents[i];
    if (std::fabs(d) < 1e-12f) {
      if (std::fabs(o) > e) return false;
      continue;
    }
    float t1 = (-e - o) / d;
    float t2 = (e - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterNormal = d > 0.0f ? -axes[i] : axes[i];
    }
    exit = std::fmin(exit, t2);
    if (enter > exit) return false;
  }
  if (enter < 0.0f || enter > maxDistance) return false;
  distance = enter;
  normal = enterNormal;
  return true;
}

}  // namespace engine
