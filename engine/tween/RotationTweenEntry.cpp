// Shortest-way and local-axis-add rotation tweens (RotationTweenEntry.h).
#include "engine/tween/RotationTweenEntry.h"

namespace engine {

// Startup fixes the start, end, axis and angle once, and each Render turns an eased fraction into
// a rotation from these and hands it to the setter, so Startup must come first.
RotationTweenEntry::RotationTweenEntry(Function<Quaternion()> getter, Function<void(Quaternion)> setter,
                                       Quaternion endRotation, Vector3 euler, RotateMode mode, float duration)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      endRotation_(endRotation),
      euler_(euler),
      mode_(mode),
      duration_(duration) {}

void RotationTweenEntry::Startup() {
  start_ = getter_ ? getter_() : Quaternion::Identity();
  if (mode_ == RotateMode::LocalAxisAdd) {
    angle_ = euler_.Magnitude();
    // A zero vector has no direction and would divide by zero; at angle 0 any unit axis gives no
    // turn.
    axis_ = angle_ > 0.0f ? euler_ / angle_ : Vector3::Up();
    end_ = start_ * Quaternion::AngleAxis(angle_, axis_);
  } else {
    end_ = relative ? start_ * endRotation_ : endRotation_;
  }
}

void RotationTweenEntry::Render(float fraction) {
  if (!setter_) return;
  float e = easing.Evaluate(fraction);
  if (fraction <= 0.0f && e == 0.0f) {
    setter_(start_);
  } else if (mode_ == RotateMode::LocalAxisAdd) {
    // Scaling the angle instead of slerping keeps turns above 180 degrees: 270 at e = 0.5 gives
    // 135.
    setter_(start_ * Quaternion::AngleAxis(angle_ * e, axis_));
  } else if (fraction >= 1.0f && e == 1.0f) {
    setter_(end_);
  } else {
    setter_(Quaternion::SlerpUnclamped(start_, end_, e));
  }
}

}  // namespace engine
