// Tweens on the simulated 60 fps clock: timing, callbacks, control, targets, loops, time
// modes and rotation modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public salvo_test::EngineTest {
 protected:
  // A float tween from 0 to `end`, linear, writing into `value`.
  Tween FloatTween(float end, float seconds) {
    // The start is whatever `value` holds when the tween begins, not a fixed 0. A test that runs a
    // second tween must set `value` back itself if it needs to start from 0.
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
  float value = 0.0f;
};

// Gives the tests a component to pass to SetTarget, so that targeting a component can be told
// apart from targeting the object's transform.
struct Recorder : Component {
  std::vector<std::string> calls;
};

void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A turn just short of zero can read as 359.99 degrees; wrapped it is -0.01, which a tolerance
// around 0 accepts.
float SignedZ(const Transform& t) { return Mathf::WrapAngle(t.LocalEulerAngles().z); }

}  // namespace

TEST_F(TweenTest, ScaleTweenEndsExactlyOnTimeAndCompletesOnce) {
  SceneObject* ship = SceneObject::Create("ship");
  int completions = 0;
  int updates = 0;
  Tween t = Tween::LocalScale(ship->GetTransform(), Vector3::Zero(), 0.5f)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++completions; });

  Frames(15);
  ExpectVector(ship->GetTransform().LocalScale(), Vector3::One() * 0.5f);
  // 0.5 s is 30 frames. After 29 the tween must still be active, so finishing a frame early is
  // caught as well as finishing late.
  Frames(14);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 1);
  // The completing frame also reports an update, hence 30 and not 29.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(ship->GetTransform().LocalScale(), Vector3::Zero());

  // The growing tween lands on exactly (1, 1, 1), which callers compare for equality.
  Tween::LocalScale(ship->GetTransform(), Vector3::One(), 0.3f).SetEase(Ease::OutBack);
  // 0.3 s needs 18 frames; the surplus shows that a finished tween neither writes nor completes
  // again. OutBack passes 1 on the way, so the exact landing is not a given.
  Frames(40);
  EXPECT_EQ(ship->GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameTakesItsFirstStepInTheNextFrame) {
  struct Starter : Component {
    float* startedAt;
    float* completedAt;
    void BeforeFirstFrame() override {
      *startedAt = Time::GameTime();
      // BeforeFirstFrame runs inside a frame. Were the tween stepped in that same frame, it would
      // complete one frame (about 0.0167 s) early, far outside the tolerance below.
      Tween::Value(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([this] { *completedAt = Time::GameTime(); });
    }
  };
  float startedAt = -1.0f;
  float completedAt = -1.0f;
  auto* starter = SceneObject::Create("starter")->AddComponent<Starter>();
  // The component is created without these pointers; they must be set before the first Frames
  // call, which makes it write through them.
  starter->startedAt = &startedAt;
  starter->completedAt = &completedAt;
  Frames(30);
  // Still -1 if the tween never completed, which would make the difference below meaningless.
  ASSERT_GE(completedAt, 0.0f);
  EXPECT_NEAR(completedAt - startedAt, 0.25f, 1e-4f);
}

TEST_F(TweenTest, PlainValuesWithFixedStartAndIntegerRounding) {
  std::vector<int> ints;
  // This form has no getter: the start 0 is given up front, and the setter receives whole numbers
  // although the tween passes through fractions.
  Tween::Value(0, 10, 1.0f, [&](int v) { ints.push_back(v); });
  Vector2 anchored;
  Tween::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(10.0f, -20.0f), 1.0f);
  Frames(30);
  EXPECT_EQ(ints.back(), 5);
  EXPECT_NEAR(anchored.x, 5.0f, 1e-3f);
  EXPECT_NEAR(anchored.y, -10.0f, 1e-3f);
  Frames(30);
  EXPECT_EQ(ints.back(), 10);
  EXPECT_EQ(anchored, Vector2(10.0f, -20.0f));
}

TEST_F(TweenTest, PauseKeepsProgressAndPlayResumesIt) {
  int completions = 0;
  Tween t = FloatTween(1.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(30);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // These 60 frames would complete the tween if the pause did not hold its clock.
  Frames(60);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  // 30 + 29 frames leave it one short of its second; the next frame completes it.
  Frames(29);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndKillWithCompletionJumpsToTheEnd) {
  int completions = 0;
  int kills = 0;
  Tween stopped = FloatTween(1.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  Frames(15);
  // A plain kill leaves the value at 15 / 60 = 0.25 and runs OnKill but not OnComplete.
  stopped.Kill();
  Frames(60);
  EXPECT_NEAR(value, 0.25f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);

  Tween finished = FloatTween(4.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  Frames(1);
  // Killing with completion writes the end value at once and runs both callbacks, so each counter
  // goes up by one.
  finished.Kill(true);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kills, 2);

  // Handles outlive their tweens: every call is a no-op.
  finished.Kill(true);
  finished.Pause();
  // The callback given to a dead tween is dropped, so the completion count stays at 1.
  finished.SetDelay(1.0f).OnComplete([&] { ++completions; });
  EXPECT_FALSE(finished.IsActive());
  EXPECT_FALSE(finished.IsPlaying());
  EXPECT_EQ(finished.Duration(), 0.0f);
  EXPECT_FALSE(Tween().IsActive());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndStartOthers) {
  Tween self;
  int updates = 0;
  bool completed = false;
  // The lambda holds `self` by reference. It is still an empty handle while the chain is built,
  // but is assigned before the first frame can run the callback.
  self = FloatTween(1.0f, 1.0f).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  });
  self.OnComplete([&] { completed = true; });
  Tween chained;
  Tween first = Tween::Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] {
    // The tween is completing while it kills itself; this must neither complete it twice nor stop
    // the lines after it.
    first.Kill();
    chained = Tween::Value(0.0f, 1.0f, 0.1f, [](float) {});
  });
  // `first` ends at frame 6, which leaves `chained` only 4 of the 6 frames it needs, so it is
  // still active at the end.
  Frames(10);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(self.IsActive());
  EXPECT_TRUE(chained.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutCompletion) {
  SceneObject* hand = SceneObject::Create("hand");
  auto* widget = hand->AddComponent<Recorder>();
  int writes = 0;
  int completions = 0;
  Tween fill = FloatTween(1.0f, 1.0f).SetTarget(*widget).OnUpdate([&] { ++writes; }).OnComplete([&] { ++completions; });
  Tween scale = Tween::LocalScale(hand->GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(5);
  // Counting by object finds both the tween targeting its component and the one targeting its
  // transform.
  EXPECT_EQ(Tween::CountTweensOf(*hand), 2);
  SceneObject::Destroy(hand);
  Frames(1);
  EXPECT_FALSE(fill.IsActive());
  EXPECT_FALSE(scale.IsActive());
  Frames(60);
  // Five frames ran before the destruction; the frame that follows it must not write once more.
  EXPECT_EQ(writes, 5);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, InactiveTargetKeepsItsTweensUnlessLinkedToDeactivation) {
  SceneObject* hand = SceneObject::Create("hand");
  auto* widget = hand->AddComponent<Recorder>();
  Tween kept = Tween::LocalScale(hand->GetTransform(), 2.0f, 1.0f);
  // Without the link option a tween ignores its target's deactivation, as `kept` shows.
  Tween linked = FloatTween(1.0f, 1.0f).SetTarget(*widget, TweenLink::KillOnDeactivate);
  Frames(3);
  hand->SetActive(false);
  Frames(3);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(linked.IsActive());
  // The linked tween stopped after 3 frames (3 / 60), while the other ran for 6 and scaled x to 1
  // + 6 / 60.
  EXPECT_NEAR(value, 0.05f, 1e-4f);
  EXPECT_NEAR(hand->GetTransform().LocalScale().x, 1.1f, 1e-4f);
}

TEST_F(TweenTest, KillTweensOfAnObjectReachesTweensOfItsComponents) {
  SceneObject* hand = SceneObject::Create("hand");
  SceneObject* other = SceneObject::Create("other");
  auto* widget = hand->AddComponent<Recorder>();
  Tween a = FloatTween(1.0f, 1.0f).SetTarget(*widget);
  Tween b = Tween::LocalMove(hand->GetTransform(), Vector3::One(), 1.0f);
  Tween c = Tween::LocalMove(other->GetTransform(), Vector3::One(), 1.0f);
  // The return value is the number of tweens killed; those of other objects are not touched.
  EXPECT_EQ(Tween::KillTweensOf(*hand), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(c.IsActive());
  // Passing a transform works as well, and with completion the move jumps to its end without a
  // frame having run.
  EXPECT_EQ(Tween::KillTweensOf(other->GetTransform(), true), 1);
  ExpectVector(other->GetTransform().LocalPosition(), Vector3::One());
}

TEST_F(TweenTest, KillTweensOfCalledFromACompletionFinishesBothSetsOfTweens) {
  SceneObject* outer = SceneObject::Create("outer");
  SceneObject* inner = SceneObject::Create("inner");
  std::vector<std::string> completed;
  Tween::LocalMove(outer->GetTransform(), Vector3::One(), 1.0f).OnComplete([&] {
    completed.push_back("outer1");
    // This call runs while the outer KillTweensOf is still working through its own tweens. The
    // nested call must not disturb the outer one's progress or count, or "outer2" would be lost.
    EXPECT_EQ(Tween::KillTweensOf(inner->GetTransform(), true), 2);
  });
  Tween::LocalMove(outer->GetTransform(), Vector3::One(), 1.0f).OnComplete([&] { completed.push_back("outer2"); });
  for (const char* name : {"inner1", "inner2"}) {
    // `name` is captured by value because the loop variable has changed or gone by the time the
    // callback runs.
    Tween::LocalScale(inner->GetTransform(), 2.0f, 1.0f).OnComplete([&completed, name] { completed.push_back(name); });
  }
  EXPECT_EQ(Tween::KillTweensOf(outer->GetTransform(), true), 2);
  EXPECT_EQ(completed, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
  EXPECT_EQ(Tween::CountTweensOf(*inner), 0);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
  int steps = 0;
  int completions = 0;
  // SetLoops counts runs in total, so 3 loops of 0.5 s take 90 frames. OnStepComplete fires at the
  // end of each run, the last included, and OnComplete once.
  Tween restart = FloatTween(1.0f, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
  Frames(45);  // 0.75 s: halfway through the second loop
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_EQ(restart.CompletedLoops(), 1);
  Frames(45);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(value, 1.0f);

  // The restart tween left 1 here; starting from it, the next tween would have no distance to
  // cover.
  value = 0.0f;
  Tween yoyo = FloatTween(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
  Frames(36);  // 0.6 s: 0.1 s into the way back
  EXPECT_NEAR(value, 0.8f, 1e-4f);
  Frames(24);
  EXPECT_FALSE(yoyo.IsActive());
  EXPECT_EQ(value, 0.0f);

  // A count of -1 repeats without end: 600 frames are 10 s, or 20 runs of 0.5 s.
  Tween forever = FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Frames(600);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(forever.CompletedLoops(), 20);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  bool started = false;
  FloatTween(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
  Frames(20);
  EXPECT_FALSE(started);
  // Changed during the delay, so the tween must start from 6 and not from the 0 it was created at.
  // Halfway it is at 6 + (10 - 6) / 2 = 8.
  value = 6.0f;
  Frames(10);
  EXPECT_TRUE(started);
  Frames(30);
  EXPECT_NEAR(value, 8.0f, 1e-3f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  SceneObject* o = SceneObject::Create("o");
  o->GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  // Relative, the end is (2 + 1, 0, 0 - 1); without SetRelative the object would go to (1, 0, -1).
  Tween::LocalMove(o->GetTransform(), {1.0f, 0.0f, -1.0f}, 0.2f).SetRelative();
  Frames(12);
  ExpectVector(o->GetTransform().LocalPosition(), {3.0f, 0.0f, -1.0f});
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTheGameIsPaused) {
  // At scale 0 game time stands still, so the first tween gets no further than its start while the
  // unscaled one finishes in 30 frames.
  Time::SetTimeScale(0.0f);
  float scaled = 0.0f;
  bool done = false;
  Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
  Tween real = FloatTween(1.0f, 0.5f).SetUnscaledTime().OnComplete([&] { done = true; });
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  Frames(15);
  EXPECT_TRUE(done);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, ShortestRotationTakesTheShorterWayRound) {
  SceneObject* arrow = SceneObject::Create("arrow");
  arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
  // From 350 to 10 is 20 degrees through 0, so the halfway angle is 0. Interpolating the raw
  // numbers would pass through 180 instead.
  Tween::LocalRotate(arrow->GetTransform(), Vector3(0.0f, 0.0f, 10.0f), 1.0f);
  Frames(30);
  EXPECT_NEAR(SignedZ(arrow->GetTransform()), 0.0f, 0.01f);
  Frames(30);
  EXPECT_NEAR(SignedZ(arrow->GetTransform()), 10.0f, 0.01f);
}

TEST_F(TweenTest, LocalAxisAddTurnsTheFullAmountAboutTheObjectsOwnAxes) {
  SceneObject* cap = SceneObject::Create("cap");
  cap->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  Quaternion start = cap->GetTransform().LocalRotation();
  // 270 degrees would be -90 the short way; added, the cap sweeps through 135.
  Tween::LocalRotate(cap->GetTransform(), Vector3(0.0f, 0.0f, 270.0f), 1.0f, RotateMode::LocalAxisAdd);
  Frames(30);
  // Multiplying on the right turns about the object's own axes, after its starting 90 degrees
  // about y.
  Quaternion expectedHalf = start * Quaternion::AngleAxis(135.0f, Vector3::Forward());
  EXPECT_LT(Quaternion::Angle(cap->GetTransform().LocalRotation(), expectedHalf), 0.05f);
  Frames(30);

  // Opening by v and closing by -v returns to the start, also for a turn about several axes.
  Quaternion before = cap->GetTransform().LocalRotation();
  Vector3 open{30.0f, 45.0f, 10.0f};
  // The closing tween starts from the opening's completion, so it takes the fully opened rotation
  // as its start.
  Tween::LocalRotate(cap->GetTransform(), open, 0.2f, RotateMode::LocalAxisAdd).OnComplete([cap, open] {
    Tween::LocalRotate(cap->GetTransform(), -open, 0.2f, RotateMode::LocalAxisAdd);
  });
  // The opening takes 12 frames, so at 13 the cap has barely begun to close and is still far from
  // `before`.
  Frames(13);
  EXPECT_GT(Quaternion::Angle(cap->GetTransform().LocalRotation(), before), 50.0f);
  Frames(20);
  // Euler turns applied axis by axis are in general not undone by their negatives in the same
  // order, so this fails if the mode simply multiplies such turns together.
  EXPECT_LT(Quaternion::Angle(cap->GetTransform().LocalRotation(), before), 0.05f);
}

TEST_F(TweenTest, EngineResetDropsEveryTween) {
  int writes = 0;
  Tween t = Tween::Value(0.0f, 1.0f, 1.0f, [&](float) { ++writes; });
  Frames(2);
  // The reset comes between frames with the tween still active; the 10 frames after it must add no
  // writes to the 2 already made.
  EngineRuntime::Reset();
  Frames(10);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(writes, 2);
}
