#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/water/SceneWater.h"
#include "engine/water/SeaState.h"
#include "engine/water/WaterShaderWaves.h"
#include "engine/water/WaterSurface.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SeaState;
using engine::Vector3;
using engine::WaterSurface;

// Every wave scaled by its factor, and the sum that HeightAt leans on kept below the limit
// even when the steepness asked for would fold the crests.
TEST(SeaStateTest, ScalesEveryWaveAndKeepsTheCrestsFromFolding) {
  struct Case {
    const char* name;
    SeaState state;
    float steepnessFactor;  // expected on every wave
  } cases[] = {
      {"calm", {}, 1.0f},
      {"choppy", {1.6f, 1.3f, 1.25f}, 1.3f},
      {"too steep", {3.0f, 12.0f, 1.0f}, -1.0f},
  };
  const WaterSurface calm = WaterSurface::GentleSea();
  for (const Case& c : cases) {
    WaterSurface rough = c.state.Apply(calm);
    ASSERT_EQ(rough.waves.size(), calm.waves.size()) << c.name;
    EXPECT_LE(SeaState::Fold(rough), SeaState::kMaxFold + 1e-5f) << c.name;
    EXPECT_NEAR(rough.MaxVerticalDisplacement(), calm.MaxVerticalDisplacement() * c.state.amplitude, 1e-5f) << c.name;
    for (std::size_t i = 0; i < calm.waves.size(); ++i) {
      EXPECT_FLOAT_EQ(rough.waves[i].speed, calm.waves[i].speed * c.state.speed) << c.name;
      EXPECT_EQ(rough.waves[i].wavelength, calm.waves[i].wavelength) << c.name;
      if (c.steepnessFactor > 0) {
        EXPECT_FLOAT_EQ(rough.waves[i].steepness, calm.waves[i].steepness * c.steepnessFactor) << c.name;
      }
    }
    // HeightAt still finds the rest point under (x, z).
    const float t = 4.2f;
    for (float x : {0.0f, 3.3f, -11.0f}) {
      float h = rough.HeightAt(x, 2.0f, t);
      float qx = x, qz = 2.0f;
      for (int i = 0; i < 40; ++i) {
        Vector3 d = rough.Displacement({qx, 0, qz}, t);
        qx = x - d.x;
        qz = 2.0f - d.z;
      }
      EXPECT_NEAR(h, rough.Displacement({qx, 0, qz}, t).y, 2e-3f) << c.name << " x=" << x;
    }
  }
}

class SceneWaterSeaStateTest : public salvo_test::EngineTest {};

// The drawn sea (what the shader is packed from) and the sea the ships sample are one surface,
// before, during and after a rough spell; roughening twice starts from the calm sea each time.
TEST_F(SceneWaterSeaStateTest, RougheningReachesTheShaderAndTheFloatingQueriesAndCalmsBack) {
  auto* water = engine::SceneObject::Create("Sea")->AddComponent<engine::SceneWater>();
  water->surface = WaterSurface::GentleSea();
  Frames(30);
  const SeaState storm{2.0f, 1.4f, 1.3f};
  water->SetSeaState({1.5f, 1.0f, 1.0f});
  water->SetSeaState(storm);
  EXPECT_NEAR(water->surface.MaxVerticalDisplacement(), WaterSurface::GentleSea().MaxVerticalDisplacement() * 2.0f, 1e-5f);

  const float t = engine::Time::GameTime();
  const engine::WaterShaderWaves packed = engine::WaterShaderWaves::Pack(water->surface, t);
  EXPECT_FLOAT_EQ(packed.b[0], WaterSurface::GentleSea().waves[0].amplitude * 2.0f);
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{4.5f, 0, -7}}) {
    Vector3 floated = engine::SceneWater::DisplacementAt(p);
    Vector3 drawn = packed.ShaderDisplacement(p);
    EXPECT_NEAR(floated.y, drawn.y, 2e-3f);
    EXPECT_NEAR(floated.x, drawn.x, 2e-3f);
  }

  water->SetSeaState({});
  ASSERT_EQ(water->surface.waves.size(), WaterSurface::GentleSea().waves.size());
  for (std::size_t i = 0; i < water->surface.waves.size(); ++i) {
    EXPECT_EQ(water->surface.waves[i].amplitude, WaterSurface::GentleSea().waves[i].amplitude);
    EXPECT_EQ(water->surface.waves[i].steepness, WaterSurface::GentleSea().waves[i].steepness);
    EXPECT_EQ(water->surface.waves[i].speed, WaterSurface::GentleSea().waves[i].speed);
  }
}

}  // namespace
