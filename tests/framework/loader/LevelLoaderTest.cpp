/*
 * Checks how the level loader chooses level scenes and delivers level information to them. Scenes
 * are registered as callbacks: "Boot" creates the loader, and the level scenes create a probe that
 * records the active scene's name and the received info. The tests load a scene, step frames until
 * the loader is done, and compare the deliveries with the catalogue's progress. The probe's
 * records are static because a scene load creates a new probe, so they have to be cleared between
 * tests.
 */
#include <memory>
#include <vector>

#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/EventsLoader.h"
#include "framework/loader/LevelLoader.h"
#include "tests/framework/loader/CatalogueFixture.h"

using Core::Loader::LevelLoader;
using Core::Loader::LevelLoaderInfo;

namespace {

// Stands in for a level's controller: records every delivery it receives.
struct LevelProbe : engine::Component {
  static inline std::vector<std::string> deliveries;
  static inline std::shared_ptr<LevelLoaderInfo> lastInfo;
  void OnCreate() override {
    EventisOrrinExtension::Subscribe(this, EventsLoader::OnLevelLoaded, Zarn::Eventis::EventisFullCallback(
        [](Zarn::Eventis::EventisParams& p) {
          // The shared pointer keeps the info alive after the event, so tests can call its
          // callbacks later.
          lastInfo = p.GetParamAs<std::shared_ptr<LevelLoaderInfo>>();
          deliveries.push_back(engine::SceneManager::ActiveScene().Name());
        }));
  }
};

class LevelLoaderTest : public salvo_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    LevelProbe::deliveries.clear();
    LevelProbe::lastInfo.reset();
    for (const char* name : {"Tut_0", "Tut_1", "SeaA_0", "SeaA_1", "SeaA_2", "SeaB_0", "SeaB_1"}) {
      engine::SceneManager::Register(name, [] { engine::SceneObject::Create("Level")->AddComponent<LevelProbe>(); });
    }
    engine::SceneManager::Register("Boot", [] { engine::SceneObject::Create("Loader")->AddComponent<LevelLoader>(); });
  }
  void TearDown() override {
    // Released before the base teardown, since a static pointer would otherwise keep the info
    // alive beyond the engine and store of this test.
    LevelProbe::lastInfo.reset();
    CatalogueTest::TearDown();
  }
};

TEST_F(LevelLoaderTest, AFirstSceneThatIsNoLevelLoadsTheCurrentLevel) {
  AddCatalogue();
  engine::SceneManager::LoadScene("Boot");
  int loadedEvents = 0;
  // Added before the first frame, so the loader's own load of Tut_0 is counted.
  LevelLoader::Instance()->onLevelLoaded.Add([&loadedEvents] { ++loadedEvents; });
  Frames(3);
  EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tut_0");
  EXPECT_EQ(LevelProbe::deliveries, (std::vector<std::string>{"Tut_0"}));
  EXPECT_EQ(loadedEvents, 1);
  ASSERT_TRUE(LevelProbe::lastInfo);
  EXPECT_EQ(LevelProbe::lastInfo->GetSceneData()->SceneName(), "Tut_0");
}

TEST_F(LevelLoaderTest, AFirstSceneThatIsTheCurrentLevelIsDeliveredFromStartUp) {
  AddCatalogue();
  // Registers Tut_0 anew for this test, because the scene must bring its own loader when no "Boot"
  // scene runs first.
  engine::SceneManager::Register("Tut_0", [] {
    engine::SceneObject::Create("Loader")->AddComponent<LevelLoader>();
    engine::SceneObject::Create("Level")->AddComponent<LevelProbe>();
  });
  engine::SceneManager::LoadScene("Tut_0");
  int loadedEvents = 0;
  LevelLoader::Instance()->onLevelLoaded.Add([&loadedEvents] { ++loadedEvents; });
  Frames(2);
  EXPECT_EQ(LevelProbe::deliveries, (std::vector<std::string>{"Tut_0"}));
  // The level was already there and the loader loaded nothing, so this event stays silent even
  // though the probe got its delivery.
  EXPECT_EQ(loadedEvents, 0);
}

TEST_F(LevelLoaderTest, WinThenNextLevelLoadsTheFollowingSceneAndRestartChangesNothing) {
  AddCatalogue();
  engine::SceneManager::LoadScene("Boot");
  Frames(3);
  ASSERT_TRUE(LevelProbe::lastInfo);
  LevelProbe::lastInfo->RestartCallback()();
  Frames(3);
  // A restart loads the same scene again and delivers a second time, with level number and
  // collectables unchanged.
  EXPECT_EQ(LevelProbe::deliveries, (std::vector<std::string>{"Tut_0", "Tut_0"}));
  EXPECT_EQ(Catalogue().CurrentLevel(), 1);
  EXPECT_EQ(Catalogue().Collectables(), 0);
  // `lastInfo` now belongs to the reloaded level, as the restart's delivery replaced it.
  LevelProbe::lastInfo->WinCallback()();
  EXPECT_EQ(Stored("Currency"), 1);
  // Winning only added the currency; this separate step moves CUR_LVL from 1 to 2 and loads Tut_1.
  LevelProbe::lastInfo->NextLevelCallback()();
  Frames(3);
  EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tut_1");
  EXPECT_EQ(Stored("CUR_LVL"), 2);
}

TEST_F(LevelLoaderTest, ALevelSceneTheCatalogueDoesNotPointAtIsReplaced) {
  AddCatalogue();
  engine::SceneManager::LoadScene("Boot");
  Frames(3);
  // SeaB_1 is a registered level scene, but progress still points at Tut_0, so the loader has to
  // load that instead.
  engine::SceneManager::LoadScene("SeaB_1");
  Frames(3);
  EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tut_0");
  // SeaB_1 has a probe of its own, and its absence from the list shows that it got no delivery
  // before being replaced.
  EXPECT_EQ(LevelProbe::deliveries, (std::vector<std::string>{"Tut_0", "Tut_0"}));
}

}  // namespace
