/*
 * Sums the offset of every wave at a rest point, and finds the height over a fixed spot by
 * repeating that sum. Both paths read directions and wave numbers from DerivedWaves, which
 * refreshes a mutable cache inside const calls, so threads sharing one surface need outside
 * locking. The two bounds read the waves directly.
 */
#include "engine/water/WaterSurface.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr int kHeightIterations = 6;

// d: the wave's direction normalised; k: 2 pi / wavelength.
Vector3 WaveOffset(const WaterWave& w, Vector2 d, float k, float x, float z, float time) {
  // Wrapping the phase keeps float precision over long game times: the phase is only read through sin and cos.
  double phase = static_cast<double>(k) * (d.x * x + d.y * z) - static_cast<double>(k) * w.speed * time;
  float wrapped = static_cast<float>(std::fmod(phase, 2.0 * Mathf::Pi));
  float horizontal = w.amplitude * w.steepness * std::cos(wrapped);
  return {d.x * horizontal, w.amplitude * std::sin(wrapped), d.y * horizontal};
}

}  // namespace

const std::vector<WaterSurface::Derived>& WaterSurface::DerivedWaves() const {
  derived_.resize(waves.size());
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const WaterWave& w = waves[i];
    Derived& d = derived_[i];
    // A fresh entry has k = 0, which forces its first computation even if the other fields happen
    // to match.
    if (d.wavelength == w.wavelength && d.direction == w.direction && d.k != 0.0f) continue;
    // Wavelength 12 gives k of about 0.524. Wavelength 0 gives infinity, which Displacement skips
    // before using.
    d = {w.wavelength, w.direction, w.direction.Normalized(), 2.0f * Mathf::Pi / w.wavelength};
  }
  return derived_;
}

Vector3 WaterSurface::Displacement(Vector3 p, float time) const {
  Vector3 sum{};
  const std::vector<Derived>& derived = DerivedWaves();
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const WaterWave& w = waves[i];
    if (w.wavelength <= 0.0f) continue;
    sum += WaveOffset(w, derived[i].unit, derived[i].k, p.x, p.z, time);
  }
  // Limits the total, not each wave: with a limit of 0.4, a sum of 0.3 becomes about 0.267. x and
  // z stay untouched, so the search in HeightAt is independent of the limit.
  sum.y = LimitCrest(sum.y, crestLimit);
  return sum;
}

float WaterSurface::HeightAt(float x, float z, float time) const {
  // Find the rest point q with q + horizontal(q) = (x, z).
  float qx = x;
  float qz = z;
  // A fixed number of passes, with no convergence test. For GentleSea the fold sum is about 0.072,
  // so each pass leaves at most that fraction of the error.
  for (int i = 0; i < kHeightIterations; ++i) {
    Vector3 d = Displacement({qx, 0.0f, qz}, time);
    qx = x - d.x;
    qz = z - d.z;
  }
  return Displacement({qx, 0.0f, qz}, time).y;
}

// Ignores crestLimit, so it can exceed the real crest height.
float WaterSurface::MaxVerticalDisplacement() const {
  float sum = 0.0f;
  for (const WaterWave& w : waves) {
    if (w.wavelength > 0.0f) sum += std::fabs(w.amplitude);
  }
  return sum;
}

float WaterSurface::MaxHorizontalDisplacement() const {
  float sum = 0.0f;
  for (const WaterWave& w : waves) {
    if (w.wavelength > 0.0f) sum += std::fabs(w.amplitude * w.steepness);
  }
  return sum;
}

WaterSurface WaterSurface::GentleSea() {
  WaterSurface s;
  s.waves = {
      {0.18f, 12.0f, 1.6f, {1.0f, 0.3f}, 0.3f},
      {0.10f, 7.0f, 1.2f, {-0.4f, 1.0f}, 0.25f},
      {0.06f, 3.5f, 0.9f, {0.7f, -0.7f}, 0.2f},
  };
  return s;
}

}  // namespace engine
