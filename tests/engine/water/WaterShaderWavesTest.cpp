/*
 * Compares the packed form of the waves that the shader uses with WaterSurface::Displacement, the
 * CPU formula. Each case is packed for one moment in time, then ShaderDisplacement evaluates the
 * packed numbers at several points, so a mistake in packing or in either formula shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include "engine/water/WaterShaderWaves.h"
#include "engine/water/WaterSurface.h"

namespace {

using engine::Vector3;
using engine::WaterShaderWaves;
using engine::WaterSurface;

struct SeaCase {
  const char* name;
  WaterSurface surface;
  float time;
};

WaterSurface WithSkippedWave() {
  WaterSurface s = WaterSurface::GentleSea();
  // Wavelength 0 would divide by zero in the wave number. It goes second, not last, so packing has
  // to skip it without losing or misplacing the waves behind it.
  s.waves.insert(s.waves.begin() + 1, {0.4f, 0.0f, 1.0f, {1, 0}, 0.3f});
  return s;
}

WaterSurface Steep() {
  WaterSurface s;
  // The direction (3, 4) has length 5 and must be normalised; used raw, it would make the phase
  // run five times too fast across the surface.
  s.waves = {{0.5f, 8.0f, 4.0f, {3.0f, 4.0f}, 0.9f}, {0.25f, 4.0f, 1.0f, {-0.6f, 0.8f}, 0.3f}};
  return s;
}

WaterSurface SteepUnderACrestLimit() {
  WaterSurface s = Steep();
  // The amplitudes add up to 0.75, so this limit really bends the crests.
  s.crestLimit = 0.3f;
  return s;
}

// The shader's sum must be the sum the ships float on, also after hours of game time, when
// k * speed * t no longer fits a float's precision unwrapped.
TEST(WaterShaderWavesTest, ShaderFormulaMatchesTheSurfaceTheShipsFloatOn) {
  const SeaCase cases[] = {
      {"gentle at start", WaterSurface::GentleSea(), 0.0f},
      {"gentle after a minute", WaterSurface::GentleSea(), 61.3f},
      {"gentle after three hours", WaterSurface::GentleSea(), 10800.5f},
      {"steep, unnormalised direction", Steep(), 7.25f},
      {"a zero wavelength left out", WithSkippedWave(), 3.0f},
      {"steep under a crest limit", SteepUnderACrestLimit(), 5.5f},
  };
  const Vector3 points[] = {{0, 0, 0}, {12.5f, 3, -7}, {-40, 0, 40}, {33.3f, -1, 0.1f}};
  for (const SeaCase& c : cases) {
    WaterShaderWaves packed = WaterShaderWaves::Pack(c.surface, c.time);
    for (Vector3 p : points) {
      Vector3 cpu = c.surface.Displacement(p, c.time);
      Vector3 gpu = packed.ShaderDisplacement(p);
      EXPECT_NEAR(gpu.x, cpu.x, 2e-3f) << c.name;
      EXPECT_NEAR(gpu.y, cpu.y, 2e-3f) << c.name;
      EXPECT_NEAR(gpu.z, cpu.z, 2e-3f) << c.name;
    }
  }
}

TEST(WaterShaderWavesTest, PacksAtMostTheShadersWavesAndWrapsThePhaseShift) {
  WaterSurface s;
  // Six waves are enough to fill every slot the shader has.
  for (int i = 0; i < 6; ++i) s.waves.push_back({0.1f, 5.0f + static_cast<float>(i), 2.0f, {1, 0}, 0.2f});
  WaterShaderWaves packed = WaterShaderWaves::Pack(s, 100000.0f);
  ASSERT_EQ(packed.count, WaterShaderWaves::kMaxWaves);
  for (int i = 0; i < packed.count; ++i) {
    // Each wave takes four floats in this array, with the phase shift last. For the first wave the
    // unwrapped shift would be about 251327, where neighbouring floats lie 1/64 apart, too coarse
    // for a smooth phase.
    float shift = packed.a[static_cast<std::size_t>(4 * i + 3)];
    EXPECT_GE(shift, 0.0f);
    EXPECT_LT(shift, 6.2832f);
  }
  EXPECT_EQ(WaterShaderWaves::Pack(WaterSurface{}, 1.0f).count, 0);
  EXPECT_EQ(WaterShaderWaves::Pack(WaterSurface{}, 1.0f).ShaderDisplacement({1, 2, 3}), Vector3{});
}

}  // namespace
