#pragma once
// AnimationCurve: a float -> float curve made of key frames, each with a time, a value and
// in/out tangents (slopes, value units per time unit). Between two keys the curve is the
// cubic Hermite spline through both values with the left key's out tangent and the right
// key's in tangent; an infinite tangent on either side makes that segment a step that holds
// the left value. Outside the keys' time range the curve is clamped to the end values.
// Keys are kept sorted by time; a key added at the time of an existing key replaces it.
// Used for authored flight profiles (evaluated directly) and as a tween's easing.
// Left out: wrap modes other than clamp (loop, ping-pong), weighted tangents, automatic
// tangent smoothing.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-shaped curve from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;

  // Returns the index the key ended up at.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  void Clear() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  bool Empty() const { return keys_.empty(); }
  // Time of the first and last key (0 for an empty curve).
  float StartTime() const;
  float EndTime() const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
