#pragma once
// WaterSurface: the animated sea as a sum of directional Gerstner waves.
//
// Each wave moves along `direction` (a horizontal x, z direction; normalised when used)
// with phase speed `speed` (world units per second) and `wavelength` (world units). For a
// surface point resting at p = (x, z) at time t, with k = 2 pi / wavelength and
// phase = k (direction . p) - k speed t, the wave moves the point by
//     vertical   amplitude * sin(phase)
//     horizontal amplitude * steepness * cos(phase) along direction.
// A steepness of 0 gives plain sine waves; higher values sharpen the crests. The sum is
// bounded: |vertical| <= sum of amplitudes, |horizontal| <= sum of amplitude * steepness.
// Each wave repeats every wavelength / speed seconds and every wavelength along its
// direction. Waves with a wavelength at or below 0 are skipped.
//
// Displacement(p, t) is the offset of the surface point that rests at p (what a water
// mesh vertex does), so p.y is not read. HeightAt(x, z, t) is the height of the surface
// directly above (x, z): the rest point whose displaced position lands on (x, z) is found
// by fixed-point iteration, which converges while the sum of k * amplitude * steepness over
// the waves stays below 1 (crests that do not fold over). Both are pure functions of their
// arguments. Leaves out drawing, foam, refraction and interaction with objects.
//
// `crestLimit` (world units above the rest level, 0: none) keeps high crests under a height,
// so that things laid over the sea stay above it in any sea: a summed height up to half the
// limit is kept, a higher one h becomes limit - limit^2 / (4 h), which meets the limit only
// in the limit, smoothly (same height and slope at half the limit). Troughs are not limited.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct WaterWave {
  float amplitude = 0.0f;
  float wavelength = 10.0f;
  float speed = 1.0f;
  Vector2 direction{1.0f, 0.0f};  // x, z
  float steepness = 0.0f;         // 0..1
};

class WaterSurface {
 public:
  std::vector<WaterWave> waves;
  float crestLimit = 0.0f;

  Vector3 Displacement(Vector3 worldPosition, float time) const;
  float HeightAt(float x, float z, float time) const;

  float MaxVerticalDisplacement() const;
  float MaxHorizontalDisplacement() const;

  // The summed height `height` under a crest limit (0: none).
  static float LimitCrest(float height, float limit) {
    return limit > 0.0f && height > 0.5f * limit ? limit - 0.25f * limit * limit / height : height;
  }

  // A moderate sea of three crossing waves (about 0.35 world units at most).
  static WaterSurface GentleSea();

 private:
  // Per wave, its normalised direction and wave number, and the wavelength and direction
  // they were computed from: a ship's bobbing asks for the displacement several times a
  // frame, and the waves change only with the weather.
  struct Derived {
    float wavelength = 0.0f;
    Vector2 direction;
    Vector2 unit;
    float k = 0.0f;
  };
  const std::vector<Derived>& DerivedWaves() const;
  mutable std::vector<Derived> derived_;
};

}  // namespace engine
