#pragma once
// Whether a write changes a stored value: exact equality (strings by bytes, vectors and
// quaternions component by component), except that NaN equals NaN, so writing NaN again is
// as free as writing any other unchanged value.

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Zarn::HandyPrefs {

template <class T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}

inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline bool SameValue(const engine::Vector3& a, const engine::Vector3& b) {
  return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}

inline bool SameValue(const engine::Quaternion& a, const engine::Quaternion& b) {
  return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z) && SameValue(a.w, b.w);
}

}  // namespace Zarn::HandyPrefs
