/*
 * Scales a copy of the calm surface's waves and limits their combined steepness.
 */
#include "engine/water/SeaState.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

WaterSurface SeaState::Apply(const WaterSurface& calm) const {
  WaterSurface rough = calm;
  if (crestLimit > 0.0f) rough.crestLimit = crestLimit;
  for (WaterWave& w : rough.waves) {
    w.amplitude *= amplitude;
    w.steepness *= steepness;
    w.speed *= speed;
  }
  const float fold = Fold(rough);
  if (fold > kMaxFold) {
    // Fold is proportional to steepness, so one factor is enough: a fold of 1.6 halves each
    // steepness and lands on 0.8.
    for (WaterWave& w : rough.waves) w.steepness *= kMaxFold / fold;
  }
  return rough;
}

float SeaState::Fold(const WaterSurface& surface) {
  float sum = 0.0f;
  for (const WaterWave& w : surface.waves) {
    // Absolute values keep opposite signs from cancelling; the wavelength test avoids dividing by
    // 0.
    if (w.wavelength > 0.0f) sum += std::fabs(2.0f * Mathf::Pi / w.wavelength * w.amplitude * w.steepness);
  }
  return sum;
}

}  // namespace engine
