/*
 * Checks that delayed calls count real time, can be aborted, and are dropped together with the
 * scene that hosts them. The tests pass an action that bumps a counter, step the simulated frame
 * loop, and read the counter to see whether and when the action ran. Scene tests register a
 * builder under a name before loading it, and compare the host's scene with the active one.
 */
#include "framework/util/DelayAction.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DelayActionTest : public salvo_test::EngineTest {
 protected:
  int runs = 0;
  std::function<void()> Count() {
    return [this] { ++runs; };
  }
};

TEST_F(DelayActionTest, WaitsRealSecondsWhilePaused) {
  Time::SetTimeScale(0.0f);
  DelayAction::Call(Count(), 1.0f);
  // At 1/60 second a frame, 59 frames make about 0.983 s and the 60th completes the 1 s delay,
  // although game time stands still.
  Frames(59);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
  Seconds(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Orrin Singleton: Instance of DelayAction didnt found, instance created automatically!"),
            1);
}

TEST_F(DelayActionTest, ZeroDelayRunsOnTheNextFrameNotInsideCall) {
  DelayAction::Call(Count(), 0.0f);
  EXPECT_EQ(runs, 0);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayActionTest, AbortedCallNeverRunsAndOthersStillDo) {
  RoutineHandle aborted = DelayAction::Call(Count(), 0.5f);
  int other = 0;
  DelayAction::Call([&other] { ++other; }, 0.5f);
  DelayAction::Abort(aborted);
  // An empty handle must be accepted and must leave the other pending call alone.
  DelayAction::Abort({});
  Seconds(1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(DelayActionTest, PendingCallIsDroppedWithItsSceneAndTheNextSceneGetsANewHost) {
  SceneManager::Register("one", [] {});
  SceneManager::Register("two", [] {});
  SceneManager::LoadScene("one");
  DelayAction* first = DelayAction::Instance();
  EXPECT_EQ(first->GetSceneObject().GetScene(), &SceneManager::ActiveScene());
  DelayAction::Call(Count(), 0.5f);
  Frames(1);
  SceneManager::LoadScene("two");
  Seconds(1);
  EXPECT_EQ(runs, 0);

  DelayAction::Call(Count(), 0.5f);
  Seconds(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(DelayAction::Instance()->GetSceneObject().GetScene(), &SceneManager::ActiveScene());
}

// Calls the delayed action as soon as it exists, as a trigger of a freshly loaded scene does.
class CallsAtCreation : public Component {
 public:
  // Static, so the delayed action needs no live component to count; it outlasts a test and has to
  // be zeroed at the start.
  static inline int runs = 0;

 protected:
  void OnCreate() override {
    DelayAction::Call([] { ++runs; }, 0.25f);
  }
};

TEST_F(DelayActionTest, CallMadeWhileTheOldSceneUnloadsSurvivesIt) {
  CallsAtCreation::runs = 0;
  SceneManager::Register("one", [] {});
  SceneManager::Register("two", [] { SceneObject::Create("Trigger")->AddComponent<CallsAtCreation>(); });
  SceneManager::LoadScene("one");
  DelayAction::Instance();
  Frames(1);
  SceneManager::LoadScene("two");
  Seconds(1);
  EXPECT_EQ(CallsAtCreation::runs, 1);
  ASSERT_NE(DelayAction::Instance(), nullptr);
  EXPECT_EQ(DelayAction::Instance()->GetSceneObject().GetScene(), &SceneManager::ActiveScene());
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

}  // namespace
