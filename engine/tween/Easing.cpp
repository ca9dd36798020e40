// Evaluation of a named ease or a curve across its key range (Easing.h).
#include "engine/tween/Easing.h"

#include "engine/core/Mathf.h"

namespace engine {

float Easing::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  if (!curve_ || curve_->Empty()) return EvaluateEase(ease_, t);
  float start = curve_->StartTime();
  return curve_->Evaluate(start + (curve_->EndTime() - start) * t);
}

}  // namespace engine
