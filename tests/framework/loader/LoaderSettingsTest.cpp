/*
 * Checks the catalogue's progress rules: which scene is current, how won levels pay for locked
 * collections and which values end up in the preference store. The tests add a catalogue file
 * first and only then call Catalogue(), which gives the settings instance. Playing a level means
 * PassLevel followed by UpdateLevel. Results are read both through the settings object and
 * directly from the store, where -999 stands for a missing key.
 */
#include "tests/framework/loader/CatalogueFixture.h"

using Core::Data::Config::LoaderSettings;

namespace {

class LoaderSettingsTest : public salvo_test::CatalogueTest {
 protected:
  // A won level followed by the next-level step.
  void WinAndAdvance() {
    Catalogue().PassLevel();
    Catalogue().UpdateLevel();
  }
};

TEST_F(LoaderSettingsTest, FreshProfilePlaysTheTutorialThenPaysForTheSecondCollection) {
  AddCatalogue();
  LoaderSettings& c = Catalogue();
  EXPECT_EQ(c.GetCurrentScene(), "Tut_0");
  EXPECT_EQ(c.CurrentLevel(), 1);
  EXPECT_EQ(c.CurrentSettingLevel(), 0);
  EXPECT_EQ(c.CurrentSettingID(), 0);
  EXPECT_FALSE(c.TutorialPassed());
  EXPECT_EQ(Stored("CUR_LVL"), 1);  // first reads write the defaults
  EXPECT_EQ(Stored("CUR_SET_ID"), 0);
  EXPECT_EQ(Stored("TUT_PASS"), -1);
  // Counts the main collections only, 3 + 2; the tutorial's two scenes are left out.
  EXPECT_EQ(c.LevelsCount(), 5);

  WinAndAdvance();
  EXPECT_EQ(c.GetCurrentScene(), "Tut_1");
  WinAndAdvance();  // the counter reaches 2: SeaB is paid for, the tutorial ends
  EXPECT_EQ(Stored("TUT_PASS"), 1);
  EXPECT_EQ(Stored("CUR_SET_LVL"), 0);
  // Two wins earned 2, and SeaB's cost of 2 took it all.
  EXPECT_EQ(Stored("Currency"), 0);
  EXPECT_EQ(Stored("SeaBLocked"), -1);
  EXPECT_EQ(Stored("SeaALocked"), -1);  // cost 0: unlocked without payment
  EXPECT_EQ(c.GetCurrentScene(), "SeaA_0");
  // The level number runs on across collections, while the level within the setting starts again
  // at 0.
  EXPECT_EQ(Stored("CUR_LVL"), 3);
}

TEST_F(LoaderSettingsTest, TheLastCollectionRepeatsWhileTheLevelNumberGoesOn) {
  AddCatalogue("", R"([{"setting": "SeaA", "cost": 0}])");
  LoaderSettings& c = Catalogue();
  EXPECT_EQ(Stored("TUT_PASS"), -999);  // not created before first use
  EXPECT_TRUE(c.TutorialPassed());      // no tutorial collection: passed from the start
  for (int i = 0; i < 3; ++i) WinAndAdvance();
  // SeaA has three scenes, so three wins take the index through 1 and 2 and back to 0, while
  // CUR_LVL climbs from 1 to 4.
  EXPECT_EQ(Stored("CUR_SET_LVL"), 0);
  EXPECT_EQ(Stored("CUR_SET_ID"), 0);
  EXPECT_EQ(Stored("CUR_LVL"), 4);
  EXPECT_EQ(c.GetCurrentScene(), "SeaA_0");
}

TEST_F(LoaderSettingsTest, ACollectionRepeatsWhileTheNextOneIsStillLocked) {
  AddCatalogue("", R"([{"setting": "SeaA", "cost": 0}, {"setting": "SeaB", "cost": 5}])");
  LoaderSettings& c = Catalogue();
  for (int i = 0; i < 3; ++i) WinAndAdvance();
  EXPECT_EQ(Stored("CUR_SET_ID"), 0);
  EXPECT_EQ(c.GetCurrentScene(), "SeaA_0");
  // Three wins earn 3, less than SeaB's cost of 5, so nothing is spent and SeaA starts over.
  EXPECT_EQ(Stored("Currency"), 3);
  // Compares addresses: the result points at the catalogue's own entry, not at a copy.
  EXPECT_TRUE(c.GetFirstLockedSetting() == &c.SceneCollections()[1]);
  EXPECT_TRUE(c.GetLastUnlockedSetting() == &c.SceneCollections()[0]);
}

TEST_F(LoaderSettingsTest, UnlockingPaysSilentlyWhileSettingCollectablesNotifies) {
  AddCatalogue();
  LoaderSettings& c = Catalogue();
  std::vector<int> seen;
  c.onCollectablesChanged.Add([&seen](int v) { seen.push_back(v); });
  c.SetCollectables(2);
  EXPECT_TRUE(c.CheckUnlockSetting());
  c.UnlockSetting();
  // Only SetCollectables(2) was reported; the payment that took the amount from 2 to 0 was not.
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(c.Collectables(), 0);
  // SeaB was the last locked entry, so nothing is left to unlock.
  EXPECT_FALSE(c.CheckUnlockSetting());
  c.OnLevelLoadStarted();
  c.SetCollectables(1);
  EXPECT_EQ(seen.size(), 1u);  // subscribers were dropped
}

struct ClampCase {
  int level;
  int settingLevel;
  int expected;
};

TEST_F(LoaderSettingsTest, CurrentLevelClampedStaysInsideTheCatalogue) {
  AddCollection("Five", 5);
  AddCatalogue("", R"([{"setting": "Five", "cost": 0}])");
  LoaderSettings& c = Catalogue();
  // The collection has five levels. Level 3 is below 5 and comes back unchanged, not as the
  // setting level 2. Levels 5, 6 and 12 are not below 5, so the setting level is given instead: 4,
  // 0 and 3.
  const ClampCase cases[] = {{3, 2, 3}, {5, 4, 4}, {6, 0, 0}, {12, 3, 3}};
  for (const ClampCase& k : cases) {
    c.SetCurrentLevel(k.level);
    c.SetCurrentSettingLevel(k.settingLevel);
    EXPECT_EQ(c.CurrentLevelClamped(), k.expected) << "CUR_LVL " << k.level;
  }
}

TEST_F(LoaderSettingsTest, NextSettingDuringTheTutorialIsTheFirstMainEntry) {
  AddCatalogue();
  LoaderSettings& c = Catalogue();
  EXPECT_EQ(c.CurrentSetting(), "Tut");
  // The tutorial is kept apart from the main list, so the entry after it is index 0.
  EXPECT_EQ(c.GetNextSetting(), &c.SceneCollections()[0]);
  EXPECT_EQ(c.GetSetting("Tut"), &c.Tutorial());
  EXPECT_EQ(c.GetSetting("nowhere"), nullptr);
}

TEST_F(LoaderSettingsTest, SceneIndicesWrapIntoTheCollection) {
  AddCatalogue("", R"([{"setting": "SeaA", "cost": 0}])");
  LoaderSettings& c = Catalogue();
  c.SetCurrentSettingLevel(4);
  // 4 wraps to 1 in a collection of three scenes.
  EXPECT_EQ(c.GetCurrentScene(), "SeaA_1");
  c.SetCurrentSettingLevel(-1);
  // -1 wraps to the last scene, index 2. The plain C++ remainder of -1 by 3 is -1, so negative
  // values need extra handling.
  EXPECT_EQ(c.GetCurrentScene(), "SeaA_2");
}

TEST_F(LoaderSettingsTest, ContentChecksCatchBrokenCatalogues) {
  // SeaB exists in the fixture, so only the second entry, index 1, is reported.
  AddCatalogue("", R"([{"setting": "SeaB", "cost": 2}, {"setting": "Nowhere", "cost": 0}])");
  engine::ContentProblems problems = engine::AssetDatabase::Validate({"LoaderSettings"});
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.Lines()[0],
            "LoaderSettings.json: /sceneCollections/1/setting: unknown ConfigSceneCollection \"Nowhere\"");
}

}  // namespace
