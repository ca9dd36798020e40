#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/water/SceneWater.h"
#include "engine/water/WaterSurface.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using engine::WaterSurface;
using engine::WaterWave;

// Two crossing waves with periods of 2 s and 4 s, so the sum repeats every 4 s.
WaterSurface TwoWaves() {
  WaterSurface s;
  s.waves = {{0.5f, 8.0f, 4.0f, {1.0f, 0.0f}, 0.4f}, {0.25f, 4.0f, 1.0f, {0.6f, 0.8f}, 0.3f}};
  return s;
}

float HorizontalLength(Vector3 d) { return std::sqrt(d.x * d.x + d.z * d.z); }

TEST(WaterSurfaceTest, ASingleWaveTravelsAlongItsDirection) {
  WaterSurface s;
  s.waves = {{1.0f, 4.0f, 2.0f, {2.0f, 0.0f}, 0.5f}};
  // Phase pi / 2 at x = 1, t = 0; the crest has moved 1 unit along +x half a second later.
  EXPECT_NEAR(s.Displacement({1, 0, 0}, 0.0f).y, 1.0f, 1e-5f);
  EXPECT_NEAR(s.Displacement({2, 0, 0}, 0.5f).y, 1.0f, 1e-5f);
  EXPECT_NEAR(s.Displacement({2, 0, 0}, 0.0f).y, 0.0f, 1e-5f);
  // At the zero crossing the point is pushed forward by amplitude * steepness.
  EXPECT_NEAR(s.Displacement({0, 0, 0}, 0.0f).x, 0.5f, 1e-5f);
  EXPECT_NEAR(s.Displacement({0, 0, 0}, 0.0f).z, 0.0f, 1e-5f);
  // A point along z is on the same wavefront as the origin.
  EXPECT_EQ(s.Displacement({0, 0, 7}, 0.0f).y, s.Displacement({0, 0, 0}, 0.0f).y);
}

TEST(WaterSurfaceTest, DeterministicAndIndependentOfTheInputHeight) {
  WaterSurface first = TwoWaves();
  WaterSurface second = TwoWaves();
  for (float t : {0.0f, 1.7f, 123.25f}) {
    Vector3 a = first.Displacement({3.5f, 0, -2}, t);
    Vector3 b = second.Displacement({3.5f, 9, -2}, t);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.HeightAt(3.5f, -2, t), second.HeightAt(3.5f, -2, t));
  }
}

TEST(WaterSurfaceTest, PeriodicInTimeAndSpace) {
  WaterSurface s = TwoWaves();
  WaterSurface single;
  single.waves = {s.waves[0]};
  for (float x = -6.0f; x <= 6.0f; x += 1.5f) {
    for (float t = 0.0f; t < 4.0f; t += 0.35f) {
      Vector3 now = s.Displacement({x, 0, x * 0.5f}, t);
      Vector3 later = s.Displacement({x, 0, x * 0.5f}, t + 4.0f);
      EXPECT_NEAR(now.x, later.x, 1e-4f);
      EXPECT_NEAR(now.y, later.y, 1e-4f);
      EXPECT_NEAR(now.z, later.z, 1e-4f);
      EXPECT_NEAR(single.Displacement({x, 0, 1}, t).y, single.Displacement({x + 8.0f, 0, 1}, t).y, 1e-4f);
    }
  }
  // Long game times keep their precision: a whole number of periods later looks the same.
  EXPECT_NEAR(s.Displacement({1, 0, 2}, 0.5f).y, s.Displacement({1, 0, 2}, 0.5f + 4000.0f).y, 2e-3f);
}

TEST(WaterSurfaceTest, BoundedBySummedAmplitudes) {
  WaterSurface s = TwoWaves();
  EXPECT_FLOAT_EQ(s.MaxVerticalDisplacement(), 0.75f);
  EXPECT_FLOAT_EQ(s.MaxHorizontalDisplacement(), 0.5f * 0.4f + 0.25f * 0.3f);
  float highest = 0.0f;
  for (float x = -20.0f; x <= 20.0f; x += 0.7f) {
    for (float z = -20.0f; z <= 20.0f; z += 0.9f) {
      for (float t : {0.0f, 0.8f, 2.3f}) {
        Vector3 d = s.Displacement({x, 0, z}, t);
        EXPECT_LE(std::fabs(d.y), s.MaxVerticalDisplacement() + 1e-5f);
        EXPECT_LE(HorizontalLength(d), s.MaxHorizontalDisplacement() + 1e-5f);
        highest = std::fmax(highest, d.y);
      }
    }
  }
  EXPECT_GT(highest, 0.9f * s.MaxVerticalDisplacement());
}

// A crest limit keeps every height under it, leaves heights up to half of it and every trough
// as they were, and changes nothing horizontally.
TEST(WaterSurfaceTest, CrestLimitKeepsCrestsUnderItAndTroughsAsTheyAre) {
  const WaterSurface free = TwoWaves();
  WaterSurface limited = free;
  limited.crestLimit = 0.3f;
  float highest = 0.0f;
  for (float x = -20.0f; x <= 20.0f; x += 0.7f) {
    for (float t : {0.0f, 0.8f, 2.3f}) {
      Vector3 a = free.Displacement({x, 0, 1}, t);
      Vector3 b = limited.Displacement({x, 0, 1}, t);
      EXPECT_EQ(a.x, b.x);
      EXPECT_EQ(a.z, b.z);
      EXPECT_LT(b.y, 0.3f);
      if (a.y <= 0.15f) {
        EXPECT_EQ(b.y, a.y);
      }
      highest = std::fmax(highest, b.y);
    }
  }
  EXPECT_GT(highest, 0.25f);
  EXPECT_FLOAT_EQ(WaterSurface::LimitCrest(0.15f + 1e-4f, 0.3f), 0.15f + 1e-4f);  // slope 1 where it starts
}

TEST(WaterSurfaceTest, HeightAtIsTheSurfaceAboveThePoint) {
  WaterSurface s = TwoWaves();
  for (float x = -5.0f; x <= 5.0f; x += 1.25f) {
    Vector3 rest{x, 0, 2 - x};
    Vector3 d = s.Displacement(rest, 1.1f);
    // The surface point resting at `rest` is seen at rest + d; the height there is d.y.
    EXPECT_NEAR(s.HeightAt(rest.x + d.x, rest.z + d.z, 1.1f), d.y, 1e-3f);
  }
  WaterSurface sines = s;
  for (WaterWave& w : sines.waves) w.steepness = 0.0f;
  EXPECT_EQ(sines.HeightAt(1.5f, -3, 0.4f), sines.Displacement({1.5f, 0, -3}, 0.4f).y);
}

TEST(WaterSurfaceTest, DegenerateWavesAreSkipped) {
  WaterSurface s;
  s.waves = {{1.0f, 0.0f, 1.0f, {1, 0}, 0.5f}, {1.0f, 4.0f, 1.0f, {0, 0}, 0.5f}};
  Vector3 d = s.Displacement({1, 0, 1}, 0.3f);
  EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
  EXPECT_FLOAT_EQ(s.MaxVerticalDisplacement(), 1.0f);
}

class SceneWaterTest : public salvo_test::EngineTest {};

TEST_F(SceneWaterTest, CurrentWaterAnswersWithGameTimeAndNoneIsFlat) {
  EXPECT_EQ(engine::SceneWater::DisplacementAt({1, 0, 1}), Vector3{});
  auto* water = engine::SceneObject::Create("Sea")->AddComponent<engine::SceneWater>();
  water->surface = TwoWaves();
  EXPECT_EQ(engine::SceneWater::Current(), water);
  Frames(30);
  float t = engine::Time::GameTime();
  EXPECT_GT(t, 0.0f);
  EXPECT_EQ(engine::SceneWater::DisplacementAt({1, 0, 1}), water->surface.Displacement({1, 0, 1}, t));
  EXPECT_EQ(engine::SceneWater::HeightAtPoint(1, 1), water->surface.HeightAt(1, 1, t));
  water->GetSceneObject().SetActive(false);
  EXPECT_EQ(engine::SceneWater::Current(), nullptr);
  EXPECT_EQ(engine::SceneWater::HeightAtPoint(1, 1), 0.0f);
}

}  // namespace
