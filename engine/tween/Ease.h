#pragma once
// Named easing functions: map a progress fraction t in [0, 1] to an eased fraction, with
// f(0) = 0 and f(1) = 1. Back and Elastic eases leave [0, 1] on the way (overshoot).
// Inputs outside [0, 1] are clamped.
// Left out: ease parameters (overshoot, amplitude, period are the usual fixed values),
// Flash and custom function eases (use an AnimationCurve or a callable setter instead).

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EvaluateEase(Ease ease, float t);

// The enumerator's name ("OutBack"), for content files and log lines.
std::string_view EaseName(Ease ease);
// Reads a name written by EaseName; false (and `out` untouched) for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
