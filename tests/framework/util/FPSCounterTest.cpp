/*
 * Drives the frame rate display on a simulated clock and reads the text it writes. A running game
 * shows a measured rate, while a time scale below 1 shows "Pause". To tell a refresh from an
 * unchanged value, tests overwrite the text with "stale" and watch when it is replaced.
 */
#include "framework/util/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/util/ImmediateGui.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class FPSCounterTest : public salvo_test::EngineTest {
 protected:
  // The counter's routine starts in the first frame after this.
  FPSCounter* MakeCounter() {
    SceneObject* object = SceneObject::Create("FPS");
    text = object->AddComponent<Text>();
    FPSCounter* counter = object->AddComponent<FPSCounter>();
    counter->display_Text = text.Get();
    return counter;
  }
  const std::string& Shown() const { return text->text; }

  Ref<Text> text;
};

TEST_F(FPSCounterTest, ShowsTheRoundedFrameRateAtFullSpeed) {
  struct Case {
    double frameSeconds;
    const char* shown;
  };
  // 2.5 and 1.5 frames per second round to the even neighbour.
  const Case cases[] = {{1.0 / 60.0, "FPS :60"}, {0.4, "FPS :2"}, {1.0 / 1.5, "FPS :2"}};
  for (const Case& c : cases) {
    // Each case needs its own clock and a new counter, so the engine starts over.
    EngineRuntime::Reset();
    // Raised so that the 0.4 s and 0.667 s frames count in full in the measurement.
    Time::SetMaximumDeltaTime(1.0f);
    FrameLoop::UseSimulatedClock(c.frameSeconds);
    FPSCounter* counter = MakeCounter();
    Frames(1);
    EXPECT_EQ(ImmediateGui::Depth(), 2);
    EXPECT_EQ(Shown(), "");
    Seconds(0.05);
    EXPECT_EQ(Shown(), c.shown) << c.frameSeconds;
    EXPECT_NEAR(counter->avgFrameRate, 1.0 / c.frameSeconds, 1e-3);
  }
}

TEST_F(FPSCounterTest, RefreshesEveryHalfSecondAfterEachReading) {
  MakeCounter();
  Frames(1);
  Seconds(0.05);
  ASSERT_EQ(Shown(), "FPS :60");
  text->text = "stale";
  // The new reading appears only after the half-second wait plus a short measuring time, so the
  // text is still stale here.
  Seconds(0.5);
  EXPECT_EQ(Shown(), "stale");
  Seconds(0.05);
  EXPECT_EQ(Shown(), "FPS :60");
}

TEST_F(FPSCounterTest, ShowsPauseEveryHalfSecondWhilePaused) {
  Time::SetTimeScale(0.0f);
  MakeCounter();
  Frames(1);
  EXPECT_EQ(Shown(), "Pause");
  text->text = "stale";
  // 30 frames of 1/60 s make the half second; the wait runs on real time because the time scale is
  // 0.
  Frames(29);
  EXPECT_EQ(Shown(), "stale");
  Frames(1);
  EXPECT_EQ(Shown(), "Pause");
}

TEST_F(FPSCounterTest, PausingDuringTheRefreshWaitShowsPauseAtOnceAndResumingMeasuresAgain) {
  MakeCounter();
  Frames(1);
  Seconds(0.05);
  ASSERT_EQ(Shown(), "FPS :60");
  // Five frames are about 0.083 s, well inside the half-second wait that the pause must cut short.
  Frames(5);
  Time::SetTimeScale(0.0f);
  Frames(1);
  EXPECT_EQ(Shown(), "Pause");
  Time::SetTimeScale(1.0f);
  Seconds(0.5 + 0.05);
  EXPECT_EQ(Shown(), "FPS :60");
}

TEST_F(FPSCounterTest, SlowMotionCountsAsPause) {
  Time::SetTimeScale(0.5f);
  MakeCounter();
  Frames(1);
  EXPECT_EQ(Shown(), "Pause");
}

TEST_F(FPSCounterTest, WorksWithoutATextWidget) {
  FPSCounter* counter = SceneObject::Create("FPS")->AddComponent<FPSCounter>();
  Seconds(1);
  EXPECT_NEAR(counter->avgFrameRate, 60.0f, 1e-3);
}

}  // namespace
