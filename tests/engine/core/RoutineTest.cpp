/*
 * These tests check when coroutine routines resume, and what ends them, by having each one record
 * frame numbers or count its ticks while the test steps the simulated clock. A routine runs at
 * once to its first wait when started on a host component; after that it advances only as frames
 * run. The routines write through pointers to variables in the test, which must therefore outlive
 * every frame in which the routine can still resume.
 */
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public salvo_test::EngineTest {
 protected:
  Host* MakeHost(const char* name = "host") { return SceneObject::Create(name)->AddComponent<Host>(); }
  std::vector<std::int64_t> marks;  // frame numbers at which a routine reached a point

  void Mark() { marks.push_back(Time::FrameCount()); }
};

Routine WaitGame(RoutineTest* t, std::vector<std::int64_t>* marks, float seconds) {
  marks->push_back(Time::FrameCount());
  co_await WaitSeconds{seconds};
  marks->push_back(Time::FrameCount());
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndGameSecondsWaitOnTheSimulatedClock) {
  Host* h = MakeHost();
  h->StartRoutine(WaitGame(this, &marks, 0.5f));
  EXPECT_EQ(marks, (std::vector<std::int64_t>{0}));
  // At 1/60 s a frame, 29 frames make about 0.483 s and the thirtieth reaches 0.5 s.
  Frames(29);
  EXPECT_EQ(marks.size(), 1u);  // 29/60 s < 0.5 s
  Frames(1);
  EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 30}));
}

TEST_F(RoutineTest, ZeroSecondWaitsStillTakeOneFrame) {
  Host* h = MakeHost();
  h->StartRoutine(WaitGame(this, &marks, 0.0f));
  EXPECT_EQ(marks.size(), 1u);
  Frames(1);
  EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1}));
}

Routine WaitReal(std::vector<std::int64_t>* marks) {
  co_await WaitRealSeconds{1.0f};
  marks->push_back(Time::FrameCount());
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScaleAndGameSecondsStopAtZero) {
  Host* h = MakeHost();
  Time::SetTimeScale(0.0f);
  std::vector<std::int64_t> game;
  h->StartRoutine(WaitReal(&marks));
  h->StartRoutine(WaitGame(this, &game, 0.1f));
  // Sixty real frames make the one real second, while at scale 0 game time stands still, so the
  // game routine keeps only the mark from its start.
  Frames(60);
  EXPECT_EQ(marks, (std::vector<std::int64_t>{60}));
  EXPECT_EQ(game.size(), 1u);
}

Routine Until(bool* flag, std::vector<std::int64_t>* marks) {
  co_await WaitUntil{[flag] { return *flag; }};
  marks->push_back(Time::FrameCount());
  co_await NextFrame{};
  marks->push_back(Time::FrameCount());
}

TEST_F(RoutineTest, WaitUntilAndNextFrame) {
  Host* h = MakeHost();
  bool flag = false;
  h->StartRoutine(Until(&flag, &marks));
  Frames(3);
  EXPECT_TRUE(marks.empty());
  flag = true;
  // The condition is first seen true in frame 4, and NextFrame then resumes in frame 5 and not
  // within the same frame.
  Frames(1);
  Frames(1);
  EXPECT_EQ(marks, (std::vector<std::int64_t>{4, 5}));
}

Routine Inner(std::vector<std::int64_t>* marks) {
  co_await NextFrame{};
  // The added 100 tells the inner routine's marks from the outer one's.
  marks->push_back(100 + Time::FrameCount());
}

Routine Outer(std::vector<std::int64_t>* marks) {
  co_await Inner(marks);
  marks->push_back(Time::FrameCount());
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  Host* h = MakeHost();
  RoutineHandle r = h->StartRoutine(Outer(&marks));
  EXPECT_TRUE(RoutineScheduler::IsRunning(r));
  Frames(1);
  // The outer routine goes on in the same frame in which the inner one ends: awaiting it costs no
  // extra frame.
  EXPECT_EQ(marks, (std::vector<std::int64_t>{101, 1}));
  Frames(1);
  EXPECT_FALSE(RoutineScheduler::IsRunning(r));
}

// The wait comes before the count, so starting adds nothing and the total equals the number of
// frames survived.
Routine Forever(int* ticks) {
  for (;;) {
    co_await NextFrame{};
    ++*ticks;
  }
}

TEST_F(RoutineTest, StopOneOrAll) {
  Host* h = MakeHost();
  int a = 0, b = 0;
  RoutineHandle ra = h->StartRoutine(Forever(&a));
  h->StartRoutine(Forever(&b));
  Frames(2);
  h->StopRoutine(ra);
  Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  h->StopAllRoutines();
  Frames(2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostEndsItsRoutines) {
  Host* h1 = MakeHost("one");
  Host* h2 = MakeHost("two");
  int a = 0, b = 0;
  h1->StartRoutine(Forever(&a));
  h2->StartRoutine(Forever(&b));
  Frames(1);
  h1->GetSceneObject().SetActive(false);
  h1->GetSceneObject().SetActive(true);  // re-activation does not bring it back
  // Destruction waits for the end of the next frame, yet b must stay at 1: the doomed host's
  // routine gets no further tick.
  SceneObject::Destroy(&h2->GetSceneObject());
  Frames(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
  Host* h = MakeHost();
  int a = 0;
  h->StartRoutine(Forever(&a));
  // Unlike deactivating the object, switching off only the component leaves its routines alone.
  h->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(a, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithALogLine) {
  SceneObject* o = SceneObject::Create("sleeper", nullptr, false);
  Host* h = o->AddComponent<Host>();
  int a = 0;
  EXPECT_TRUE(h->StartRoutine(Forever(&a)).IsNull());
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

Routine StopsItself(Host* h, int* ticks) {
  ++*ticks;
  // The stop is requested while the body is still running. The body carries on to its next wait
  // and must not be resumed from there, so ticks stays at 1.
  h->StopAllRoutines();
  co_await NextFrame{};
  ++*ticks;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  Host* h = MakeHost();
  int ticks = 0;
  h->StartRoutine(StopsItself(h, &ticks));
  Frames(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

}  // namespace
