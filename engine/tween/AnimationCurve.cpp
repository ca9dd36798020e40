// Key storage and Hermite evaluation behind AnimationCurve.h.
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Blends the end values and tangents with the cubic Hermite weights. Tangents are slopes per time
// unit, so they are multiplied by span to suit s, which runs from 0 to 1. With flat tangents and
// values 0 and 1, s = 0.25 gives 0.15625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // Has to come before the polynomial, where an infinite tangent times a zero weight would give
  // NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

// Going through AddKey sorts keys given in any order; of several with the same time, the last
// wins.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

// Tangents equal to the slope reduce the cubic to a line. If t0 equals t1, the two keys merge into
// one holding v1.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

// The early returns leave a time strictly inside the key range, so upper_bound finds a key with
// another before it. A time exactly on an inner key starts the segment to its right.
float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  return Hermite(*(right - 1), *right, time);
}

// An insertion moves later keys up by one, so indices returned earlier may go stale.
int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }

float AnimationCurve::EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

}  // namespace engine
