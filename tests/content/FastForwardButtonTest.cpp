// The battle screen's fast-forward button and the settings panel's battle speed are one
// setting: pressing either changes what both show, the stored speed and the battle's pace.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

class FastForwardButtonTest : public JourneyFixture {
 protected:
  static bool Shown(const char* name) {
    engine::SceneObject* object = engine::FindObject(name, true);
    return object && object->ActiveInHierarchy();
  }
};

TEST_F(FastForwardButtonTest, TheButtonAndThePanelCycleOneSpeedDuringTheBattle) {
  EXPECT_FALSE(Shown("FastForwardButton")) << "the speed applies to the battle only";
  Press("StartButton");
  Frames(2);
  ASSERT_TRUE(Shown("FastForwardButton"));
  EXPECT_EQ(TextOf("FastForwardLabel"), "1x");

  Press("FastForwardButton");
  EXPECT_EQ(TextOf("FastForwardLabel"), "2x");
  EXPECT_EQ(StoredInt("BATTLE_SPEED"), 2);
  EXPECT_EQ(engine::Time::TimeScale(), 2.0f);

  Press("SettingsButton");
  EXPECT_EQ(TextOf("SpeedButton"), "Battle speed: 2x");
  Press("SpeedButton");
  Press("ResumeButton");
  Frames(1);
  EXPECT_EQ(TextOf("FastForwardLabel"), "3x");
  EXPECT_EQ(engine::Time::TimeScale(), 3.0f);

  Press("FastForwardButton");
  EXPECT_EQ(TextOf("FastForwardLabel"), "1x") << "3x goes round to 1x";
  EXPECT_EQ(StoredInt("BATTLE_SPEED"), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  Press("SettingsButton");
  EXPECT_EQ(TextOf("SpeedButton"), "Battle speed: 1x");
}

}  // namespace
}  // namespace journey_test
