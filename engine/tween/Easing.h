#pragma once
// Easing: how a tween's progress fraction becomes an interpolation fraction, either a named
// Ease or an AnimationCurve. A curve is read across its own key range: progress 0 reads
// the first key's time, progress 1 the last key's, so a curve authored over [0, 1] maps
// one to one; a curve without keys eases linearly. Copies share one immutable curve.
// Default: Ease::Linear.

#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Easing {
 public:
  Easing() = default;
  Easing(Ease ease) : ease_(ease) {}  // NOLINT(google-explicit-constructor)
  Easing(AnimationCurve curve)        // NOLINT(google-explicit-constructor)
      : curve_(std::make_shared<const AnimationCurve>(std::move(curve))) {}

  // Eased fraction for progress t (clamped to [0, 1]).
  float Evaluate(float t) const;

  bool UsesCurve() const { return curve_ != nullptr; }
  Ease NamedEase() const { return ease_; }

 private:
  Ease ease_ = Ease::Linear;
  std::shared_ptr<const AnimationCurve> curve_;
};

}  // namespace engine
