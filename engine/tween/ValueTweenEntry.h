#pragma once
// ValueTweenEntry<T>: a tween of one value read through a getter and written through a
// setter (float, int, Vector2, Vector3). The start is the getter's value when the tween
// starts, or a fixed value (Tween::Value). Relative: the end is start + the given end.
// At the ends of a loop the setter receives exactly the start or end value; ints are
// rounded half to even.

#include <optional>

#include "engine/core/Function.h"
#include "engine/core/Mathf.h"
#include "engine/tween/TweenEntry.h"

namespace engine {

template <class T>
class ValueTweenEntry final : public TweenEntry {
 public:
  ValueTweenEntry(Function<T()> getter, Function<void(T)> setter, T endValue, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue), duration_(duration) {}

  void SetFixedStart(T from) { from_ = from; }

  float Duration() const override { return duration_; }

  void Startup() override {
    start_ = from_ ? *from_ : (getter_ ? getter_() : T{});
    end_ = relative ? start_ + endValue_ : endValue_;
  }

  void Render(float fraction) override {
    if (!setter_) return;
    float e = easing.Evaluate(fraction);
    if (fraction >= 1.0f && e == 1.0f) {
      setter_(end_);
    } else if (fraction <= 0.0f && e == 0.0f) {
      setter_(start_);
    } else {
      setter_(Interpolate(e));
    }
  }

 private:
  T Interpolate(float e) const {
    if constexpr (std::is_same_v<T, int>) {
      return Mathf::RoundToInt(static_cast<float>(start_) + static_cast<float>(end_ - start_) * e);
    } else {
      return start_ + (end_ - start_) * e;
    }
  }

  Function<T()> getter_;
  Function<void(T)> setter_;
  T endValue_;
  float duration_;
  std::optional<T> from_;
  T start_{};
  T end_{};
};

}  // namespace engine
