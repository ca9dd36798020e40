// The shipped levels' weather as a player meets it: the lessons are clear, later levels have
// the weather their content gives, and a stormy sea is one sea for the water drawn and for the
// ships floating on it.
#include <string>

#include "engine/render/MaterialColors.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawList.h"
#include "engine/water/SceneWater.h"
#include "engine/water/WaterSurface.h"
#include "game/battle/SharedData.h"
#include "game/presentation/Weather.h"
#include "tests/content/LevelStartFixture.h"

namespace journey_test {
namespace {

using WeatherJourneyTest = LevelStartFixture;

Weather* ShownWeather() {
  for (Weather* weather : engine::FindComponents<Weather>()) return weather;
  return nullptr;
}

TEST_F(WeatherJourneyTest, EachLevelOpensUnderItsWeather) {
  struct Case {
    int level;
    const char* weather;
    float waveHeight;  // times the calm sea's
    bool rain;
  };
  const Case cases[] = {{1, "Clear", 1.0f, false}, {2, "Clear", 1.0f, false}, {3, "Clear", 1.0f, false},
                        {6, "Overcast", 1.2f, true}, {7, "Rain", 1.45f, true}, {12, "Storm", 1.8f, true},
                        {13, "Overcast", 1.2f, true}};
  const float calm = engine::WaterSurface::GentleSea().MaxVerticalDisplacement();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    kept->values.clear();
    StartRunAtLevel(c.level);
    if (HasFatalFailure()) return;
    Frames(2);
    Weather* weather = ShownWeather();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->Look().name, c.weather);
    EXPECT_EQ(engine::RenderSettings::Light(), weather->Look().light);
    ASSERT_NE(engine::SceneWater::Current(), nullptr);
    EXPECT_NEAR(engine::SceneWater::Current()->surface.MaxVerticalDisplacement(), calm * c.waveHeight, 1e-4f);
    EXPECT_EQ(weather->rain && weather->rain->Raining(), c.rain);
    EndRun();
  }
}

// What the water shader is given (the frame's packed waves) and what a ship bobs on (the
// level's water displacement) agree on the storm's sea.
TEST_F(WeatherJourneyTest, TheStormsWavesReachTheDrawnWaterAndTheShipsAlike) {
  StartRunAtLevel(12);
  if (HasFatalFailure()) return;
  Frames(120);
  engine::MaterialColors colors;
  engine::DrawList frame;
  engine::BuildDrawList(frame, colors);
  ASSERT_GT(frame.water.cells, 0);
  EXPECT_NEAR(frame.water.waves.b[0], engine::WaterSurface::GentleSea().waves[0].amplitude * 1.8f, 1e-5f);
  EXPECT_GT(frame.water.waves.crestLimit, 0.0f);
  float highest = 0.0f;
  for (float x = -6.0f; x <= 6.0f; x += 0.75f) {
    const engine::Vector3 rest{x, 0.0f, -4.0f + x};
    const engine::Vector3 drawn = frame.water.waves.ShaderDisplacement(rest);
    EXPECT_NEAR(Level().GetWaterDisplacement(rest), drawn.y, 2e-3f) << "x " << x;
    highest = std::max(highest, drawn.y);
  }
  EXPECT_LT(highest, frame.water.waves.crestLimit) << "crests stay under the fields' tiles";
}

}  // namespace
}  // namespace journey_test
