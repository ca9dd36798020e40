/*
 * Plain value type for positions, directions and scales, with arithmetic that works component by
 * component. The length-based helpers build on SqrMagnitude and Magnitude, and those that divide
 * by a length first handle one near zero. Angles go through engine::Trig rather than the C
 * library, so they share its reproducible results.
 */
#pragma once
// Three-component float vector. World space is left-handed with y up and z forward
// (the conventions the game's authored poses use).

#include "engine/core/Trig.h"
#include <cmath>

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Exact component equality.
  constexpr bool operator==(const Vector3&) const = default;

  // No range check: any index other than 0 or 1 selects z, so callers must stay within 0 to 2.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  // Enough for comparing lengths without a square root, provided the other side is squared too.
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    float m = Magnitude();
    // Too short a vector has no reliable direction and yields zero, so callers may get a result
    // that is not unit length. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // Operand order sets the sign: Right x Up gives Forward, Up x Right gives Back.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // At t = 1 rounding may leave the result a last bit away from b, which matters to the exact
    // operator==.
    return a + (b - a) * t;
  }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // Returning target itself makes arrival exact, so == can detect it. Otherwise the step has
    // length maxDistance: from 0 toward 10 on x with 3 gives 3. The second test avoids dividing by
    // a tiny m.
    if (m <= maxDistance || m < 1e-6f) return target;
    return current + d / m * maxDistance;
  }
  static Vector3 Min(Vector3 a, Vector3 b) {
    // std::fmin, like std::fmax below, ignores a NaN when the other operand is a number.
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
  }
  // Unsigned angle between two directions, degrees.
  static float Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (d < 1e-12f) return 0.0f;
    float c = Dot(a, b) / d;
    // Rounding can push the cosine of parallel vectors just past 1, where Acos would return NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return engine::Trig::Acos(c) * 57.29577951308232f;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
