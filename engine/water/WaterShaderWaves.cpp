/*
 * Flattens a sea into float arrays for the vertex shader, and holds the displacement sum over
 * those arrays twice, once in C++ and once as GLSL text. Both sums read the arrays by position, so
 * a change to the order Pack writes has to be made in all three places. The literal 4 in the GLSL
 * array sizes and loop bound has to follow kMaxWaves.
 */
#include "engine/water/WaterShaderWaves.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

WaterShaderWaves WaterShaderWaves::Pack(const WaterSurface& surface, float time) {
  WaterShaderWaves packed;
  packed.crestLimit = surface.crestLimit;
  for (const WaterWave& w : surface.waves) {
    if (packed.count == kMaxWaves) break;
    // A skipped wave takes no slot: with wavelengths 12, 0 and 7, the third wave lands at i = 1.
    if (w.wavelength <= 0.0f) continue;
    Vector2 d = w.direction.Normalized();
    float k = 2.0f * Mathf::Pi / w.wavelength;
    double shift = std::fmod(static_cast<double>(k) * w.speed * time, 2.0 * Mathf::Pi);
    const auto i = static_cast<std::size_t>(packed.count);
    packed.a[4 * i + 0] = d.x;
    packed.a[4 * i + 1] = d.y;
    packed.a[4 * i + 2] = k;
    packed.a[4 * i + 3] = static_cast<float>(shift);
    packed.b[2 * i + 0] = w.amplitude;
    packed.b[2 * i + 1] = w.amplitude * w.steepness;
    ++packed.count;
  }
  return packed;
}

Vector3 WaterShaderWaves::ShaderDisplacement(Vector3 rest) const {
  Vector3 sum{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    float phase = a[4 * i + 2] * (a[4 * i + 0] * rest.x + a[4 * i + 1] * rest.z) - a[4 * i + 3];
    float horizontal = b[2 * i + 1] * std::cos(phase);
    sum += Vector3{a[4 * i + 0] * horizontal, b[2 * i + 0] * std::sin(phase), a[4 * i + 1] * horizontal};
  }
  // With a limit of 2, a height of 2 becomes 2 - 1 / 2 = 1.5; the second test also keeps the
  // divisor above 0.
  if (crestLimit > 0.0f && sum.y > 0.5f * crestLimit) sum.y = crestLimit - 0.25f * crestLimit * crestLimit / sum.y;
  return sum;
}

const char* const WaterShaderWaves::kDisplacementGlsl = R"(
uniform vec4 uWaveA[4];
uniform vec2 uWaveB[4];
uniform int uWaveCount;
uniform float uCrestLimit;
vec3 WaveDisplacement(vec3 rest) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uWaveCount) break;
    float phase = uWaveA[i].z * (uWaveA[i].x * rest.x + uWaveA[i].y * rest.z) - uWaveA[i].w;
    float horizontal = uWaveB[i].y * cos(phase);
    sum += vec3(uWaveA[i].x * horizontal, uWaveB[i].x * sin(phase), uWaveA[i].y * horizontal);
  }
  if (uCrestLimit > 0.0 && sum.y > 0.5 * uCrestLimit) sum.y = uCrestLimit - 0.25 * uCrestLimit * uCrestLimit / sum.y;
  return sum;
}
)";

}  // namespace engine
