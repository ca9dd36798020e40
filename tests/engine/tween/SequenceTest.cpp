// Sequences: placement on the timeline, start values read on arrival, callbacks, loops
// and the life of members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SequenceTest : public salvo_test::EngineTest {
 protected:
  // The getter lets the tween read x when its turn comes, so a later move continues from where the
  // earlier one left it.
  Tween Move(float end, float seconds) {
    return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, seconds);
  }
  Tween Fade(float end, float seconds) {
    return Tween::To([this] { return alpha; }, [this](float v) { alpha = v; }, end, seconds);
  }
  float x = 0.0f;
  float alpha = 1.0f;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherAndJoinedOnesTogether) {
  Sequence s = Sequence::Create();
  // Timeline: move and fade 0 to 0.5 s, interval to 0.75 s, callback at 0.75 s, second move to
  // 1.25 s.
  s.Append(Move(2.0f, 0.5f))
      .Join(Fade(0.0f, 0.5f))
      .AppendInterval(0.25f)
      .AppendCallback([this] { events.push_back("callback"); })
      .Append(Move(-2.0f, 0.5f));
  s.OnComplete([this] { events.push_back("complete"); });
  EXPECT_NEAR(s.Duration(), 1.25f, 1e-6f);

  Frames(15);
  EXPECT_NEAR(x, 1.0f, 1e-3f);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  Frames(30);  // 0.75 s: the interval is over, the second move starts from 2
  EXPECT_NEAR(x, 2.0f, 1e-3f);
  EXPECT_EQ(events, std::vector<std::string>{"callback"});
  // One second in, the second move is halfway from 2 to -2.
  Frames(15);
  EXPECT_NEAR(x, 0.0f, 1e-3f);
  Frames(15);
  EXPECT_EQ(x, -2.0f);
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPlacesAtAnAbsoluteTimeAndMembersKeepTheirOwnCallbacks) {
  int memberCompletions = 0;
  Sequence inner = Sequence::Create();
  // Inserted at 0.5 s, the inner fade starts after its own 0.25 s interval, at 0.75 s, and ends at
  // 1 s.
  inner.AppendInterval(0.25f).Append(Fade(0.0f, 0.25f));
  Sequence s = Sequence::Create();
  s.Insert(0.5f, Move(1.0f, 0.5f).OnComplete([&] { ++memberCompletions; }));
  s.InsertCallback(0.25f, [this] { events.push_back("quarter"); });
  s.Insert(0.5f, inner);
  // 29 frames are about 0.483 s: past the callback at 0.25 s, but one frame short of the insertion
  // point.
  Frames(29);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(events.size(), 1u);
  Frames(31);  // 1 s
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(memberCompletions, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindMembersAndReplayCallbacks) {
  int callbacks = 0;
  Sequence s = Sequence::Create();
  // The callback sits at time 0 of the timeline, so it fires again as the second loop begins.
  s.AppendCallback([&] { ++callbacks; }).Append(Move(1.0f, 0.5f)).SetLoops(2);
  Frames(45);  // halfway through the second loop
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_EQ(callbacks, 2);
  Frames(15);
  EXPECT_EQ(x, 1.0f);
  EXPECT_FALSE(s.IsActive());

  x = 0.0f;
  Sequence yoyo = Sequence::Create();
  yoyo.Append(Move(1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // 0.6 s is 0.1 s into the way back, so x = 1 - 0.1 / 0.5 = 0.8.
  Frames(36);
  EXPECT_NEAR(x, 0.8f, 1e-3f);
  Frames(24);
  EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, PauseAndKillActOnTheWholeTimeline) {
  Tween member = Move(1.0f, 1.0f);
  Sequence s = Sequence::Create();
  s.Append(member);
  Frames(30);
  s.Pause();
  // The member's handle reports the state of the sequence that drives it.
  EXPECT_FALSE(member.IsPlaying());
  Frames(30);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  s.Play();
  // Six frames after the pause add 0.1 s to the 0.5 s already played; the paused frames count for
  // nothing.
  Frames(6);
  s.Kill();
  EXPECT_FALSE(member.IsActive());
  Frames(60);
  EXPECT_NEAR(x, 0.6f, 1e-3f);

  Sequence finished = Sequence::Create();
  finished.Append(Move(5.0f, 1.0f)).Append(Fade(0.25f, 1.0f));
  // No frame has run, yet both members jump to their ends, including the fade that was still
  // waiting for its turn.
  finished.Kill(true);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(alpha, 0.25f);
}

TEST_F(SequenceTest, AMemberWhoseTargetDiesLeavesTheRestPlaying) {
  SceneObject* doomed = SceneObject::Create("doomed");
  SceneObject* kept = SceneObject::Create("kept");
  Sequence s = Sequence::Create();
  s.Append(Tween::LocalScale(doomed->GetTransform(), 0.0f, 0.5f))
      .Join(Tween::LocalScale(kept->GetTransform(), 0.0f, 0.5f));
  Frames(3);
  SceneObject::Destroy(doomed);
  // The 33 frames in total cover the 0.5 s timeline, so the sequence still finishes although one
  // member is gone.
  Frames(30);
  EXPECT_EQ(kept->GetTransform().LocalScale(), Vector3::Zero());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATweenThatAlreadyRunsCannotJoin) {
  Tween running = Move(1.0f, 1.0f);
  // One frame is enough for the tween to count as running.
  Frames(1);
  Sequence s = Sequence::Create();
  s.Append(running);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Tween: this tween cannot join a sequence (it runs already or belongs to one)"), 1);
  // The refused tween takes no room on the timeline and plays on alone: 1 + 59 frames complete its
  // one second.
  EXPECT_EQ(s.Duration(), 0.0f);
  Frames(59);
  EXPECT_EQ(x, 1.0f);
}
