#pragma once
// RotationTweenEntry: a tween of a rotation read and written through callables (a
// transform's local rotation). Shortest mode slerps (unclamped, so overshooting eases
// overshoot) from the start to the target; relative Shortest targets start * Euler(end).
// LocalAxisAdd turns the start by |v| degrees about its own axis v / |v| (see RotateMode).

#include "engine/core/Function.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEntry.h"

namespace engine {

class RotationTweenEntry final : public TweenEntry {
 public:
  RotationTweenEntry(Function<Quaternion()> getter, Function<void(Quaternion)> setter,
                     Quaternion endRotation, Vector3 euler, RotateMode mode, float duration);

  float Duration() const override { return duration_; }
  void Startup() override;
  void Render(float fraction) override;

 private:
  Function<Quaternion()> getter_;
  Function<void(Quaternion)> setter_;
  Quaternion endRotation_;
  Vector3 euler_;
  RotateMode mode_;
  float duration_;
  Quaternion start_;
  Quaternion end_;
  Vector3 axis_;
  float angle_ = 0.0f;
};

}  // namespace engine
