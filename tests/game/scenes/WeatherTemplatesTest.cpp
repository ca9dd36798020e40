// The level weathers as the pool hands them out: the rain's streaks belong to the pooled copy
// and are recycled, the weather follows the game's clock (pause, battle speed), a changeable
// weather is drawn from the seeded random source, the storm flashes, and the content check
// refuses levels whose weather is none.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ContentProblems.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/water/SceneWater.h"
#include "framework/pool/ObjectsPool.h"
#include "game/presentation/Weather.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/PoolIDCollection.h"
#include "game/scenes/WeatherLayout.h"
#include "game/scenes/WeatherTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using Core::Pool::ObjectsPool;
using Core::Pool::PoolData;
using Core::Pool::PoolRoot;
using Core::Pool::PoolSettings;

// The tests below calculate with these numbers: 12 streaks in a box 10 wide, 5 high and 12 deep,
// and the storm's fall of 15 units a second. Clear is drawn by the changeable weather although it
// is not listed as a kind, and no kind names a sky, so the built-in ones apply.
constexpr const char* kLayout = R"({"type": "WeatherLayout", "name": "WeatherLayout",
  "kinds": [{"name": "Rain", "light": [0.8, 0.8, 0.9], "sea": {"amplitude": 1.5, "crestLimit": 0.3},
             "rain": {"drops": 12, "fallSpeed": 10, "wind": [2, 1], "area": [10, 5, 12]}},
            {"name": "Storm", "light": [0.6, 0.6, 0.7], "sea": {"amplitude": 2},
             "rain": {"drops": 20, "fallSpeed": 15},
             "lightning": {"interval": [1, 2], "duration": 0.5, "brightness": 2}}],
  "changeable": ["Clear", "Rain", "Storm"]})";

// Each id is both the pool's key and the name of the template behind it. The content check at the
// end uses the same list as its level scene's pool.
std::vector<PoolData> WeatherEntries() {
  std::vector<PoolData> entries;
  for (const char* id : {"Clear", "Rain", "Storm", "Changeable"}) entries.emplace_back(id, PoolRoot::Template(id), PoolSettings{0, 1, true});
  return entries;
}

class WeatherTemplatesTest : public salvo_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetDatabase::SetContentRoot("/nonexistent");
    engine::AssetDatabase::AddFile("OrrinSingletonSettings.json",
                                   R"({"type": "OrrinSingletonSettings", "persistent": false, "autoCreationBehaviour": true})");
    engine::AssetDatabase::AddFile("WeatherLayout.json", kLayout);
    // The layout file is in place before the templates are registered, and the pool, whose entries
    // refer to those templates, is made last.
    WeatherTemplates::Register();
    water = engine::SceneObject::Create("Sea")->AddComponent<engine::SceneWater>();
    water->surface = engine::WaterSurface::GentleSea();
    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    // The eye stands 20 up at z = 8 and looks 70 degrees down toward negative z; the rain's
    // expected centre is worked out from these values.
    eye->GetTransform().SetPosition({0, 20, 8});
    eye->GetTransform().SetEulerAngles({70, 180, 0});
    eye->AddComponent<engine::Camera>()->isMain = true;
    pool = engine::SceneObject::Create("Pool")->AddComponent<ObjectsPool>(WeatherEntries());
    Frames(1);
  }
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }

  // A weather takes effect at its first frame out of the pool.
  Weather* Place(const char* id) {
    Weather* weather = pool->GetAs<Weather>(id);
    Frames(1);
    return weather;
  }
  // The tests return one weather before placing the next, because light, sea and sky are shared by
  // the scene and are put back on return.
  void GiveBack(Weather& weather) { pool->Realese(weather.GetSceneObject().GetComponent<Core::Pool::PoolObject>()); }

  // Listed by streak index, so two snapshots can be compared streak by streak.
  static std::vector<engine::Vector3> DropPositions(const RainShower& rain) {
    std::vector<engine::Vector3> out;
    for (int i = 0; i < rain.DropCount(); ++i) out.push_back(rain.DropRenderer(i)->GetTransform().Position());
    return out;
  }

  engine::SceneWater* water = nullptr;
  ObjectsPool* pool = nullptr;
};

TEST_F(WeatherTemplatesTest, RainStreaksComeWithThePooledWeatherAndAreRecycled) {
  Weather* weather = Place("Rain");
  ASSERT_TRUE(weather && weather->rain);
  RainShower& rain = *weather->rain;
  ASSERT_EQ(rain.DropCount(), 12);
  std::vector<const engine::Renderer*> streaks;
  for (int i = 0; i < rain.DropCount(); ++i) {
    streaks.push_back(rain.DropRenderer(i));
    EXPECT_EQ(streaks.back()->GetTransform().Parent(), &weather->GetTransform());
  }
  // Inactive renderers are counted too, so a hidden spare made during the rain would also show.
  const std::size_t renderers = engine::FindComponents<engine::Renderer>(true).size();

  Frames(240);  // four seconds: every streak falls the box's height several times
  EXPECT_EQ(rain.FallingDrops(), 12);
  // At 10 units a second a streak falls 40 units in four seconds, about eight times through the 5
  // unit box. Three rounds for each of the 12 is a bound with plenty of room.
  EXPECT_GE(rain.Recycled(), 3 * 12);
  EXPECT_EQ(engine::FindComponents<engine::Renderer>(true).size(), renderers) << "no streak is made while it rains";
  const engine::Vector3 centre = rain.Centre();
  for (int i = 0; i < rain.DropCount(); ++i) {
    // The same renderers at the same indices: a streak that reaches the bottom is moved back up,
    // not replaced.
    EXPECT_EQ(rain.DropRenderer(i), streaks[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(rain.DropRenderer(i)->Enabled());
    engine::Vector3 p = rain.DropRenderer(i)->GetTransform().Position();
    // Half of the area's 10 in x, and below half of its 12 in z. The height is not halved, because
    // the centre lies at the bottom of the box and not in its middle.
    EXPECT_LE(std::abs(p.x - centre.x), 5.0f + 1e-3f);
    EXPECT_LE(std::abs(p.z - centre.z), 6.0f + 1e-3f);
    EXPECT_GE(p.y, centre.y);
    EXPECT_LE(p.y, centre.y + 5.0f + 1e-3f);
  }
  // A ray from height 20 at 70 degrees down lands 20 / tan(70), about 7.28, further along negative
  // z, so the centre is near 8 - 7.28 = 0.72.
  EXPECT_NEAR(centre.z, 8.0f - 20.0f / std::tan(70.0f * 3.14159265f / 180.0f), 1e-3f) << "under the camera's gaze";

  GiveBack(*weather);
  // The pointers still hold after the return because the pool keeps the copy and only hides it.
  for (const engine::Renderer* streak : streaks) EXPECT_FALSE(streak->Enabled());
  EXPECT_EQ(engine::RenderSettings::Light(), engine::Color::White());
  EXPECT_TRUE(water->CurrentSeaState().IsCalm());
  Weather* again = Place("Rain");
  ASSERT_EQ(again, weather) << "the pool hands the same copy out again";
  EXPECT_EQ(again->rain->FallingDrops(), 12);
  // Only one frame has passed since it was placed, a fall of about 0.17 units, so hardly a streak
  // can have reached the bottom. A count carried over from the first use would be 36 or more.
  EXPECT_LE(again->rain->Recycled(), 2) << "counted afresh";
}

// The settings panel stops the game by its time scale, and the battle speed raises it: the
// rain and the lightning go by the same clock.
TEST_F(WeatherTemplatesTest, PauseStopsTheWeatherAndBattleSpeedHastensIt) {
  Weather* weather = Place("Storm");
  ASSERT_TRUE(weather && weather->rain && weather->lightning);
  Frames(2);
  engine::Time::SetTimeScale(0.0f);
  // Taken after the scale is set to zero, so 90 frames later the values must be exactly equal,
  // with no tolerance.
  const std::vector<engine::Vector3> paused = DropPositions(*weather->rain);
  const float until = weather->lightning->UntilNext();
  Frames(90);
  EXPECT_EQ(DropPositions(*weather->rain), paused);
  EXPECT_EQ(weather->lightning->UntilNext(), until);

  // Gives the first streak's fall over one frame at the given time scale. If any streak was
  // recycled in that frame the result is -1, since a jump back to the top would spoil the
  // difference.
  auto fallInOneFrame = [&](float scale) {
    engine::Time::SetTimeScale(scale);
    const int recycled = weather->rain->Recycled();
    std::vector<engine::Vector3> before = DropPositions(*weather->rain);
    Frames(1);
    std::vector<engine::Vector3> after = DropPositions(*weather->rain);
    if (weather->rain->Recycled() != recycled) return -1.0f;  // a streak started again: not a clean step
    return before[0].y - after[0].y;
  };
  float normal = -1.0f, doubled = -1.0f;
  // Each try measures both speeds again, and the loop ends once both are clean in the same try. If
  // ten tries do not suffice, the -1 left over fails the checks below.
  for (int tries = 0; tries < 10 && (normal < 0.0f || doubled < 0.0f); ++tries) {
    normal = fallInOneFrame(1.0f);
    doubled = fallInOneFrame(2.0f);
  }
  // One frame is 1/60 s, so a fall of 15 units a second makes 0.25 units, and 0.5 at double speed.
  EXPECT_NEAR(normal, 15.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(doubled, 2.0f * 15.0f / 60.0f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(WeatherTemplatesTest, AChangeableWeatherIsDrawnFromTheSeed) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
      // Seeded right before the weather is taken from the pool, so both runs draw from the same
      // state of the random source. Without this the second run would continue the first one's
      // sequence.
      engine::Random::Seed(seed);
      Weather* weather = Place("Changeable");
      ASSERT_TRUE(weather);
      const std::string name = weather->Look().name;
      if (run == 0) first = name;
      EXPECT_EQ(name, first) << "seed " << seed;
      EXPECT_EQ(engine::RenderSettings::Light(), weather->Look().light);
      GiveBack(*weather);
    }
    seen.insert(first);
  }
  // Equality checks both ways: each listed weather turns up within the 24 seeds, and Overcast, a
  // known weather missing from the list, does not.
  EXPECT_EQ(seen, (std::set<std::string>{"Clear", "Rain", "Storm"}));
}

TEST_F(WeatherTemplatesTest, TheStormFlashesAtItsIntervalsAndSettlesBackToItsLight) {
  Weather* weather = Place("Storm");
  ASSERT_TRUE(weather && weather->lightning);
  const engine::Color dim = weather->Look().light;
  float brightest = 1.0f;
  int framesBetween = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frames(1);
    const float b = weather->lightning->Brightness();
    brightest = std::max(brightest, b);
    // Compared exactly, because between flashes the brightness is 1 itself and the light must be
    // the storm's own again, not merely close to it.
    if (b == 1.0f) {
      ++framesBetween;
      EXPECT_EQ(engine::RenderSettings::Light(), dim);
    }
    // The flash multiplies the light: a red of 0.6 at brightness 2 becomes 1.2, so the value is
    // not cut off at 1.
    EXPECT_NEAR(engine::RenderSettings::Light().r, dim.r * b, 1e-5f);
  }
  // 20 s of flashes half a second long, 1 to 2 s apart.
  EXPECT_GE(weather->lightning->Flashes(), 20 / 3);
  // With at least a second between flashes, 20 s hold no more than 20. The lower bound above is an
  // integer division and comes to 6.
  EXPECT_LE(weather->lightning->Flashes(), 20);
  // The layout's peak is 2, but frames sample the flash every 1/60 s and may step past its top, so
  // a little less is accepted.
  EXPECT_GT(brightest, 1.9f);
  EXPECT_GT(framesBetween, 60 * 20 / 2);

  struct Point {
    float seconds;
    float strength;
  };
  // Time since the flash began against its strength, for a flash of 0.5 s: nothing before it
  // starts, a weak first flicker of 0.45, dark again at 0.08 s, full strength at 0.11 s, then a
  // fade that reaches zero at the end and stays there.
  const Point envelope[] = {{-0.1f, 0.0f}, {0.03f, 0.45f}, {0.08f, 0.0f}, {0.11f, 1.0f}, {0.5f, 0.0f}, {0.7f, 0.0f}};
  for (const Point& p : envelope) EXPECT_NEAR(LightningFlash::Envelope(p.seconds, 0.5f), p.strength, 1e-3f) << p.seconds;
}

TEST_F(WeatherTemplatesTest, TheClearWeatherLeavesTheSceneAsItWas) {
  // Set before the weather is placed, since this is the sky that has to be found again after the
  // rain is given back.
  engine::RenderSettings::SetSkybox("SkyDay");
  Weather* weather = Place("Clear");
  ASSERT_TRUE(weather);
  EXPECT_FALSE(weather->rain);
  EXPECT_FALSE(weather->lightning);
  EXPECT_EQ(engine::RenderSettings::Skybox(), "SkyDay");
  EXPECT_EQ(engine::RenderSettings::Light(), engine::Color::White());
  // Clear raises no wave; it only keeps the crests under the fields' tiles.
  const engine::SeaState& sea = water->CurrentSeaState();
  EXPECT_TRUE(sea.amplitude == 1.0f && sea.steepness == 1.0f && sea.speed == 1.0f);
  GiveBack(*weather);
  Weather* rain = Place("Rain");
  EXPECT_EQ(engine::RenderSettings::Skybox(), "SkyRain") << "the built-in sky of a kind the file leaves it out of";
  // The layout's amplitude of 1.5 is a factor on the scene's own waves, so the gentle sea's
  // greatest displacement grows by just that much.
  EXPECT_FLOAT_EQ(water->surface.MaxVerticalDisplacement(), engine::WaterSurface::GentleSea().MaxVerticalDisplacement() * 1.5f);
  GiveBack(*rain);
  EXPECT_EQ(engine::RenderSettings::Skybox(), "SkyDay");
}

class WeatherContentCheckTest : public salvo_test::EngineTest {
 protected:
  void TearDown() override {
    engine::AssetTypes::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(WeatherContentCheckTest, LevelsMustNameAWeatherAndTheLayoutItsKinds) {
  engine::AssetTypes::Register<GameSettings>();
  engine::AssetTypes::Register<LevelSettings>();
  engine::AssetTypes::Register<PoolIDCollection>();
  engine::AssetDatabase::SetContentRoot("/nonexistent");
  engine::AssetDatabase::AddFile("GameSettings.json", R"({"type": "GameSettings", "wheatherIds": "WeatherIds"})");
  // Ball is listed here on purpose: it passes the check of the ids and can only be refused for its
  // template. Storm is left out, so it fails on the ids although the pool has it.
  engine::AssetDatabase::AddFile("WeatherIds.json", R"({"type": "PoolIDCollection", "name": "WeatherIds", "ids": ["Clear", "Rain", "Ball"]})");
  engine::AssetDatabase::AddFile("W.json", R"({"type": "WeatherLayout", "kinds": [{"name": "Fog"}, {"name": "Rain", "sky": "Nowhere"}],
      "changeable": ["Rain", "Hail"]})");
  struct Case {
    const char* weather;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {"Rain", ""},
      {"Mist", "L.json: /weatherID: \"Mist\" is no entry of the level scene's pool"},
      {"Ball", "L.json: /weatherID: \"Ball\" is not made from a weather template"},
      {"Storm", "L.json: /weatherID: \"Storm\" is not one of the weather ids of WeatherIds"},
  };
  std::vector<PoolData> pool = WeatherEntries();
  pool.emplace_back("Ball", PoolRoot::Template("Ball"), PoolSettings{});
  for (const Case& c : cases) {
    // Added under the same path each time, so a case replaces the level before it and is checked
    // alone.
    engine::AssetDatabase::AddFile("L.json", std::string(R"({"type": "LevelSettings", "weatherID": ")") + c.weather + "\"}");
    engine::ContentProblems problems;
    WeatherTemplates::CheckLevels(pool, problems);
    // An empty expected problem stands for an empty list, so a good level must give no line at
    // all.
    EXPECT_EQ(problems.Lines(), c.problem[0] ? std::vector<std::string>{c.problem} : std::vector<std::string>{}) << c.weather;
  }

  WeatherTemplates::Register();
  std::vector<std::string> lines = engine::AssetDatabase::Validate().Lines();
  // Searches the list instead of comparing it whole, so other lines about the added files do not
  // matter here.
  auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("W.json: /kinds/0/name: unknown weather \"Fog\" (expected one of: Clear, Overcast, Rain, Storm)"));
  EXPECT_TRUE(has("W.json: /changeable: unknown weather \"Hail\" (expected one of: Clear, Overcast, Rain, Storm)"));
  EXPECT_TRUE(has("W.json: /kinds/1/sky: unknown sky material \"Nowhere\" for the Rain weather"));
}

}  // namespace
