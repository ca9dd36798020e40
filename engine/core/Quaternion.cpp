/*
 * Builds rotations from angles, axes, directions and vector pairs, reads them back as Euler
 * angles, and blends between two of them. Most routines work on half angles, because a quaternion
 * stores the sine and cosine of half the turn. Input that gives no direction or length falls back
 * to the identity instead of dividing by zero. Rotating a vector and SlerpUnclamped take
 * components as they are, so they need unit quaternions; Angle and EulerAngles normalize first.
 */
#include "engine/core/Quaternion.h"
#include "engine/core/Trig.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and the added turn makes it 270.
float PositiveDegrees(float radians) {
  float d = radians * Mathf::RadToDeg;
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a value just below 0 can round up to exactly 360.
  return d >= 360.0f ? 0.0f : d;
}

Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns of the rotation matrix are right, up, forward.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a component known to be well away from zero. An unturned basis has
  // trace 3, so s is 4 and w is 1; a half turn about up has trace -1 and takes the m11 branch,
  // where y is 1 and w is 0.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  // A 90 degree turn uses the sine and cosine of 45, so the axis part and w are both about 0.707.
  float half = degrees * Mathf::DegToRad * 0.5f;
  float s = engine::Trig::Sin(half);
  return {n.x * s, n.y * s, n.z * s, engine::Trig::Cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  return AngleAxis(d.y, Vector3::Up()) * AngleAxis(d.x, Vector3::Right()) *
         AngleAxis(d.z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m20 = 2 * (q.x * q.z - q.w * q.y);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  // Rounding can push the sine slightly past 1, outside the domain of Asin.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ax = engine::Trig::Asin(sx);
  // Within about a quarter degree of vertical, m02, m22, m10 and m11 all shrink toward zero and
  // their angles become noise. Euler(90, 50, 20) reads back as about (90, 30, 0), the same
  // rotation.
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: roll is folded into yaw.
    return {PositiveDegrees(ax), PositiveDegrees(engine::Trig::Atan2(-m20, m00)), 0.0f};
  }
  return {PositiveDegrees(ax), PositiveDegrees(engine::Trig::Atan2(m02, m22)),
          PositiveDegrees(engine::Trig::Atan2(m10, m11))};
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

// Equals q * v * inverse(q) for a unit quaternion, with two cross products instead of two full
// quaternion products.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Forward parallel to up: any right vector perpendicular to forward will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f);
    r = Vector3::Cross(r, f).Normalized();
  }
  // Up is rebuilt from the other two axes, so the basis is orthonormal even when the given up
  // leans toward forward.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return Identity();
  // For opposite vectors the cross product vanishes and 1 + d nears zero, so a half turn about
  // some perpendicular axis is used. Up replaces right when the vector itself lies along right.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and w is 1 + cos, which normalizes to the half angle without
  // trigonometry. At 90 degrees both are 1 and become 0.707.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosTheta = Dot(a, b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // Below about 1.8 degrees between the quaternions the sine divisor gets too small, so a straight
  // blend is renormalized instead.
  if (cosTheta > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = engine::Trig::Acos(cosTheta);
  float s = engine::Trig::Sin(theta);
  float wa = engine::Trig::Sin((1 - t) * theta) / s;
  float wb = engine::Trig::Sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q zero degrees apart.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  d = Mathf::Clamp(d, 0.0f, 1.0f);
  return 2.0f * engine::Trig::Acos(d) * Mathf::RadToDeg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  // The second test also keeps a near-zero angle out of the division below. With 90 degrees to go
  // and a limit of 30, t is one third.
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
