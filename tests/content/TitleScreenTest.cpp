// The title screen of the shipped game: a run opens on it, its Play starts the level as the
// start button does, its Settings opens the settings panel, and only the run's first level
// has it.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/SharedData.h"
#include "game/records/EventsGame.h"
#include "tests/content/JourneyFixture.h"

namespace journey_test {
namespace {

class TitleScreenTest : public JourneyFixture {
 protected:
  static int Buttons(const char* name) {
    int n = 0;
    for (engine::Button* button : engine::FindComponents<engine::Button>(true)) n += button->GetSceneObject().Name() == name;
    return n;
  }
};

TEST_F(TitleScreenTest, PlayStartsTheRunsFirstLevelAndLaterLevelsHaveThePlainStart) {
  Frames(2);
  ASSERT_TRUE(Shown("TitleScreen"));
  EXPECT_EQ(TextOf("Name"), "Salvo");
  EXPECT_EQ(TextOf("StartButton"), "Play");
  EXPECT_EQ(Buttons("StartButton"), 1) << "Play is the level's only start button";
  EXPECT_EQ(Level().Stage(), 0);

  Press("TitleSettingsButton");
  Frames(1);
  EXPECT_TRUE(Shown("SettingsPanel"));
  Press("ResumeButton");
  Frames(1);
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_TRUE(Shown("TitleScreen")) << "the settings leave the title screen where it was";

  Press("StartButton");
  Frames(2);
  EXPECT_FALSE(Shown("TitleScreen"));
  EXPECT_EQ(Level().Stage(), 1) << "the level started";

  const std::string scene = SceneName();
  EventisOrrinExtension::OnEvent(nullptr, EventsGame::OnRestartPressed);
  ASSERT_TRUE(WaitForLevel(scene));
  EXPECT_EQ(engine::FindObject("TitleScreen", true), nullptr);
  EXPECT_TRUE(Shown("StartButton"));
  EXPECT_EQ(TextOf("StartButton"), "Start");

  EndRun();
  StartRun();
  Frames(2);
  EXPECT_TRUE(Shown("TitleScreen")) << "a new run opens on the title again";
}

}  // namespace
}  // namespace journey_test
