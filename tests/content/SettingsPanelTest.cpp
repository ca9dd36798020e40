// The pause and settings panel and the level's sounds in the shipped game, through the screens
// as a finger meets them: the panel stops the game and the field's taps until it is closed
// (by its button or Escape), its options are kept in the store for the next run, the battle
// runs at the chosen speed and everything else at 1, and the battle's moments sound on the
// installed audio backend while the sound option is on.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/Vibration.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/platform/Accessibility.h"
#include "engine/platform/Input.h"
#include "framework/events/EventisOrrinExtension.h"
#include "game/battle/PlayerEntity.h"
#include "game/field/CellNode.h"
#include "game/meta/TutorialStageShooting.h"
#include "game/presentation/ReducedMotion.h"
#include "game/records/EventsGame.h"
#include "tests/content/JourneyFixture.h"
#include "tests/engine/audio/RecordingAudioBackend.h"

namespace journey_test {
namespace {

// Records the sound calls of a journey on a backend installed before the run starts, so that tests
// can count them and check their order. engine::Audio owns the backend; the fixture keeps a plain
// pointer, good only until TearDown replaces it.
class SettingsPanelTest : public JourneyFixture {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<salvo_test::RecordingAudioBackend>();
    audio = owned.get();
    engine::Audio::Install(std::move(owned));
    // The request count is static and would carry over from an earlier test, while the last test
    // expects exactly 1.
    engine::Vibration::ResetRequestCount();
    JourneyFixture::SetUp();
  }
  void TearDown() override {
    // The run ends while the backend is still installed, because installing null gives up the
    // object that audio points to.
    JourneyFixture::TearDown();
    engine::Audio::Install(nullptr);
  }

  // Counts whole entries such as "play Fire", so the music, recorded as "loop Music", is not among
  // them.
  int Played(const std::string& sound) const {
    return static_cast<int>(std::count(audio->calls.begin(), audio->calls.end(), "play " + sound));
  }
  void StartLevel() {
    Press("StartButton");
    Frames(2);
  }
  void EscapeKey() {
    engine::Input::KeyDown(engine::Key::Escape);
    Frames(1);
  }
  // The cell the shooting lesson's hand points at, on the player's first turn.
  CellNode* LessonCell() {
    auto* lesson = engine::FindComponent<TutorialStageShooting>();
    return lesson ? lesson->Target() : nullptr;
  }

  salvo_test::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SettingsPanelTest, OpenThePanelStopsTheGameAndTheFieldUntilItIsClosed) {
  StartLevel();
  ASSERT_TRUE(NextHumanTurn());
  // onCell is worked out once and used for both taps, so the camera must be at rest first or the
  // point could drift off the cell.
  SettleCamera();
  CellNode* cell = LessonCell();
  ASSERT_NE(cell, nullptr);
  const engine::Vector2 onCell = ScreenOf(cell->Position());

  Press("SettingsButton");
  EXPECT_TRUE(Shown("SettingsPanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  const float gameTime = engine::Time::GameTime();
  Tap(onCell);
  Frames(30);
  EXPECT_EQ(engine::Time::GameTime(), gameTime) << "the game stands still";
  EXPECT_FALSE(cell->IsTargeted()) << "a tap on the shade marks nothing";

  Press("ResumeButton");
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "a new profile plays at 1x";
  Tap(onCell);
  // Either state proves that the tap arrived: the marked cell may already have been fired on and
  // revealed by the time of the check.
  EXPECT_TRUE(cell->IsTargeted() || cell->IsRevealed()) << "the field takes taps again";

  EscapeKey();
  EXPECT_TRUE(Shown("SettingsPanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EscapeKey();
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SettingsPanelTest, OptionsAreKeptInTheStoreAndReadBackByTheNextRun) {
  EXPECT_EQ(TextOf("SoundToggle"), "Sound: On");
  EXPECT_EQ(TextOf("SpeedButton"), "Battle speed: 1x");
  Press("SettingsButton");
  // SoundToggle has to come first: a click played by a later press would follow the music's "stop"
  // and fail the check of the last call. The two presses of SpeedButton take the stored speed from
  // 1 to 3.
  for (const char* button : {"SoundToggle", "MusicToggle", "VibrationToggle", "SpeedButton", "SpeedButton"}) Press(button);
  EXPECT_EQ(StoredInt("SOUND_ON"), 0);
  EXPECT_EQ(StoredInt("MUSIC_ON"), 0);
  EXPECT_EQ(StoredInt("VIBRATION_ON"), 0);
  EXPECT_EQ(StoredInt("BATTLE_SPEED"), 3);
  EXPECT_EQ(TextOf("MusicToggle"), "Music: Off");
  EXPECT_EQ(audio->calls.back(), "stop") << "the music stopped with its option (the later presses are muted)";
  EXPECT_FALSE(engine::Audio::IsMusicPlaying());

  EndRun();
  StartRun();
  EXPECT_EQ(TextOf("SoundToggle"), "Sound: Off");
  EXPECT_EQ(TextOf("MusicToggle"), "Music: Off");
  EXPECT_EQ(TextOf("VibrationToggle"), "Vibration: Off");
  EXPECT_EQ(TextOf("SpeedButton"), "Battle speed: 3x");
  EXPECT_FALSE(engine::Audio::IsMusicPlaying());
  Press("SettingsButton");
  Press("SpeedButton");
  EXPECT_EQ(TextOf("SpeedButton"), "Battle speed: 1x") << "3x goes round to 1x";
  Press("MusicToggle");
  EXPECT_TRUE(engine::Audio::IsMusicPlaying());
  Press("QuitButton");
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The quit request is static state; left set, it would reach the tests that follow.
  engine::Application::ResetForTests();
}

TEST_F(SettingsPanelTest, TheBattleRunsAtTheChosenSpeedAndTheRestAtOne) {
  Press("SettingsButton");
  Press("SpeedButton");
  Press("SpeedButton");
  Press("ResumeButton");
  // The chosen speed is already 3 here, but the time scale takes it up only once StartLevel has
  // run.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "before the fight";
  StartLevel();
  EXPECT_EQ(engine::Time::TimeScale(), 3.0f);
  EscapeKey();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EscapeKey();
  // Closing the panel returns to the speed that was in force, 3, and not to a fixed 1.
  EXPECT_EQ(engine::Time::TimeScale(), 3.0f);
  ASSERT_TRUE(PlayBattle(Aim::FollowHand)) << "turns, flights and sinking still play out at 3x";
  ASSERT_TRUE(WaitForEndScreen(true));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the end screens run at 1x";
}

TEST_F(SettingsPanelTest, TheBattleSoundsWhileSoundIsOnAndNotOnceItIsOff) {
  StartLevel();
  ASSERT_TRUE(PlayBattle(Aim::FollowHand));
  ASSERT_TRUE(WaitForEndScreen(true));
  EXPECT_GE(Played("Button"), 1) << "the start press";
  EXPECT_GE(Played("Fire"), 2);
  // Each shot has one flight, so the counts match however many volleys the battle takes.
  EXPECT_EQ(Played("Flight"), Played("Fire"));
  EXPECT_GE(Played("Splash"), 1) << "the lesson's first shot falls on open water";
  EXPECT_GE(Played("Hit"), 1);
  EXPECT_GE(Played("Sink"), 1);
  EXPECT_EQ(Played("Coin"), 0);
  Press("Next");
  // The coins are stored only some frames after Next, so the wait allows up to 300 frames before
  // the coin sound is counted.
  ASSERT_TRUE(engine::FrameLoop::RunUntil([this] { return StoredInt("CURRENCY") > 0; }, 60 * 5));
  EXPECT_EQ(Played("Coin"), 1);
  EXPECT_NE(std::find(audio->calls.begin(), audio->calls.end(), "loop Music"), audio->calls.end());

  // The next level: the player's ship takes a hit (a buzz), then sound and vibration go off.
  ASSERT_TRUE(WaitForLevel("Tutorial_2"));
  ShipController* own = Human().Ships().front();
  Human().HandleDamage(own);
  EXPECT_EQ(engine::Vibration::RequestCount(), 1);
  Press("SettingsButton");
  Press("SoundToggle");
  Press("VibrationToggle");
  Press("ResumeButton");
  // Emptied after the panel is closed, so that the clicks and toggles above leave nothing behind
  // and an entry found below can only come from the two events or the damage.
  audio->calls.clear();
  EventisOrrinExtension::OnEvent(nullptr, EventsGame::OnAmmoHit);
  EventisOrrinExtension::OnEvent(nullptr, EventsGame::OnAmmoMiss);
  Human().HandleDamage(own);
  EXPECT_TRUE(audio->calls.empty());
  // The count is not reset in between, so this 1 is still the buzz of the first hit.
  EXPECT_EQ(engine::Vibration::RequestCount(), 1);
}

// Reduced motion (off for a new profile here: the desktop never asks for less) shortens the
// camera's swings at once and is kept for the next run.
TEST_F(SettingsPanelTest, ReducedMotionShortensTheCameraSwingsAndIsKept) {
  auto* brain = engine::FindComponent<engine::CameraBrain>();
  auto* motion = engine::FindComponent<ReducedMotion>();
  ASSERT_NE(brain, nullptr);
  ASSERT_NE(motion, nullptr);
  const float authored = brain->defaultBlend.time;
  EXPECT_EQ(TextOf("MotionToggle"), "Reduced motion: Off");
  Press("SettingsButton");
  Press("MotionToggle");
  EXPECT_EQ(TextOf("MotionToggle"), "Reduced motion: On");
  EXPECT_EQ(StoredInt("REDUCED_MOTION"), 1);
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, authored * ReducedMotion::kSwingShare);

  EndRun();
  StartRun();
  brain = engine::FindComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(TextOf("MotionToggle"), "Reduced motion: On");
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, authored * ReducedMotion::kSwingShare);
  Press("SettingsButton");
  Press("MotionToggle");
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, authored);
}

// The first lesson told to a screen reader: the turns of both sides, the shots' results, the
// sinking and the level's result, each as its authored text (the lesson's one-deck ship sinks
// with its first hit, so the sinking stands for the hit, and the result is the last word).
TEST_F(SettingsPanelTest, TheBattleIsAnnouncedForScreenReaders) {
  engine::Accessibility::ResetAnnounced();
  StartLevel();
  ASSERT_TRUE(PlayBattle(Aim::FollowHand));
  ASSERT_TRUE(WaitForEndScreen(true));
  const std::deque<std::string>& said = engine::Accessibility::Announced();
  auto has = [&said](const char* text) { return std::find(said.begin(), said.end(), text) != said.end(); };
  std::string all;
  for (const std::string& text : said) all += "[" + text + "]";
  for (const char* text : {"Your turn", "Enemy turn", "Miss", "The enemy missed", "Enemy ship sunk"}) {
    EXPECT_TRUE(has(text)) << text << " was not announced: " << all;
  }
  EXPECT_EQ(said.back(), "Victory: level won");
}

}  // namespace
}  // namespace journey_test
