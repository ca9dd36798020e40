#pragma once
// WaterShaderWaves: a WaterSurface at one moment, packed for the water's vertex shader, which
// displaces the water grid on the GPU with the same Gerstner sum the ships bob on
// (WaterSurface::Displacement). Per wave the shader takes two uniforms:
//   uWaveA[i] = (direction.x, direction.z, k, phase shift)   direction normalised, k = 2 pi / wavelength,
//                                                            shift = k speed t wrapped into [0, 2 pi)
//   uWaveB[i] = (amplitude, amplitude * steepness)
// and the surface's crest limit goes to uCrestLimit (0: none), applied to the summed height
// as WaterSurface::LimitCrest does.
// The shift is wrapped on the CPU in double precision, so the shader's float phase stays
// small however long the game runs. At most kMaxWaves waves reach the shader; waves with a
// wavelength at or below 0 are left out as the CPU sum leaves them out.
//
// ShaderDisplacement is the C++ twin of the GLSL function kDisplacementGlsl, term for term:
// a test holds it to WaterSurface::Displacement, so the drawn sea and the sea the ships float
// on stay one.

#include <array>

#include "engine/core/Vector3.h"
#include "engine/water/WaterSurface.h"

namespace engine {

struct WaterShaderWaves {
  static constexpr int kMaxWaves = 4;

  int count = 0;
  std::array<float, 4 * kMaxWaves> a{};  // uWaveA, four floats per wave
  std::array<float, 2 * kMaxWaves> b{};  // uWaveB, two floats per wave
  float crestLimit = 0.0f;               // uCrestLimit, world units

  // The first kMaxWaves drawable waves of `surface` at game time `time` (seconds).
  static WaterShaderWaves Pack(const WaterSurface& surface, float time);

  // The offset of the surface point resting at `rest` (y is not read), as the shader computes it.
  Vector3 ShaderDisplacement(Vector3 rest) const;

  // The GLSL ES 3.00 source of `vec3 WaveDisplacement(vec3 rest)` and its uniforms.
  static const char* const kDisplacementGlsl;
};

}  // namespace engine
