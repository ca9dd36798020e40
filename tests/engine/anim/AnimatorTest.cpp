// Animator: transitions on each condition kind, trigger consumption, any-state and
// exit-time transitions, blends, state behaviours and the warnings for wrong names.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Records every enter and exit of the states it is attached to.
struct StateRecorder : AnimatorStateBehaviour {
  // One entry per call, in call order, as "enter X" or "exit X". A recorder attached to several
  // states mixes them into one list, which shows the order between states.
  std::vector<std::string> calls;
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { calls.push_back("enter " + std::string(s.name)); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { calls.push_back("exit " + std::string(s.name)); }
};

// Resets the named triggers whenever its state is entered.
struct ResetTriggersOnEnter : AnimatorStateBehaviour {
  // Fill this before the state is entered, since the names are read at each entry. An empty list
  // resets nothing.
  std::vector<std::string> triggers;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
    for (const std::string& t : triggers) animator.ResetTrigger(t);
  }
};

// The tests below count time in frames of 1/60 s: 59 frames into a one-second state its normalized
// time reads 59/60.
class AnimatorTest : public salvo_test::EngineTest {
 protected:
  // The object's name "character" is part of the warning texts that
  // WrongNamesAndTypesWarnAndChangeNothing looks for, so renaming it here breaks that test.
  Animator* Make(std::shared_ptr<AnimatorController> controller) {
    auto* a = SceneObject::Create("character")->AddComponent<Animator>();
    a->SetController(std::move(controller));
    return a;
  }
};

// Idle is added first and so is the state an animator starts in. There are no transitions yet;
// each test adds its own, and the parameters start at false and zero.
std::shared_ptr<AnimatorController> TwoStates() {
  auto c = std::make_shared<AnimatorController>("two");
  c->AddBool("Flag").AddInteger("Mood").AddFloat("Speed").AddTrigger("Go");
  c->AddState("Idle", 1.0f, true);
  c->AddState("Target", 1.0f, true);
  return c;
}

}  // namespace

TEST_F(AnimatorTest, EachConditionKindDecidesTheTransition) {
  // One row: the condition goes on the sole Idle to Target transition, set runs before the single
  // frame, and fires tells whether that frame must end in Target.
  struct Case {
    const char* name;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool fires;
  };
  // Rows that leave set empty test the default value, and the strict comparisons are tried at
  // their limit: 1 is not greater than 1, and 0.5 is not less than 0.5.
  const Case cases[] = {
      {"bool true", AnimatorCondition::BoolIs("Flag", true), [](Animator& a) { a.SetBool("Flag", true); }, true},
      {"bool still false", AnimatorCondition::BoolIs("Flag", true), [](Animator&) {}, false},
      {"bool false", AnimatorCondition::BoolIs("Flag", false), [](Animator&) {}, true},
      {"int equals", AnimatorCondition::IntEquals("Mood", 2), [](Animator& a) { a.SetInteger("Mood", 2); }, true},
      {"int differs", AnimatorCondition::IntEquals("Mood", 2), [](Animator& a) { a.SetInteger("Mood", 3); }, false},
      {"int not equal", AnimatorCondition::IntNotEquals("Mood", 0), [](Animator& a) { a.SetInteger("Mood", 1); }, true},
      {"int not equal same", AnimatorCondition::IntNotEquals("Mood", 0), [](Animator&) {}, false},
      {"int greater", AnimatorCondition::IntGreater("Mood", 1), [](Animator& a) { a.SetInteger("Mood", 2); }, true},
      {"int greater equal", AnimatorCondition::IntGreater("Mood", 1), [](Animator& a) { a.SetInteger("Mood", 1); }, false},
      {"int less", AnimatorCondition::IntLess("Mood", 0), [](Animator& a) { a.SetInteger("Mood", -1); }, true},
      {"float greater", AnimatorCondition::FloatGreater("Speed", 0.5f), [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
      {"float less strict", AnimatorCondition::FloatLess("Speed", 0.5f), [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
      {"trigger", AnimatorCondition::TriggerSet("Go"), [](Animator& a) { a.SetTrigger("Go"); }, true},
      {"trigger unset", AnimatorCondition::TriggerSet("Go"), [](Animator&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh controller for each row, because the transition is added to the controller itself
    // and would otherwise pile up from row to row.
    auto controller = TwoStates();
    controller->AddTransition("Idle", "Target").When(c.condition);
    Animator* a = Make(controller);
    c.set(*a);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), c.fires ? "Target" : "Idle");
    // Clears this row's animator before the next one is made; the pointer a must not be used after
    // this.
    EngineRuntime::Reset();
  }
  // Every name and type in the table matches the controller, so nothing may be logged. A misspelt
  // parameter would otherwise let the rows that expect no transition pass for the wrong reason.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, TriggersAreConsumedOnlyByTransitionsThatUseThem) {
  auto c = TwoStates();
  c->AddTrigger("Other");
  c->AddTransition("Idle", "Target").When(AnimatorCondition::TriggerSet("Go"));
  // The way back uses the same trigger, so a Go that outlived its first use would send the
  // animator to and fro. Flipping once a frame, it would stand in Idle after the five further
  // frames, an odd number, and the check would catch it.
  c->AddTransition("Target", "Idle").When(AnimatorCondition::TriggerSet("Go"));
  Animator* a = Make(c);
  a->SetTrigger("Go");
  a->SetTrigger("Other");
  Frames(1);
  EXPECT_EQ(a->CurrentStateName(), "Target");
  EXPECT_FALSE(a->IsTriggerSet("Go"));
  Frames(5);
  EXPECT_EQ(a->CurrentStateName(), "Target");  // one trigger, one transition
  // No transition names Other, so only the explicit reset below clears it.
  EXPECT_TRUE(a->IsTriggerSet("Other"));
  a->ResetTrigger("Other");
  EXPECT_FALSE(a->IsTriggerSet("Other"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesWhateverStateIsCurrentButNotItsTarget) {
  auto c = TwoStates();
  c->AddState("Hit", 1.0f, true);
  auto recorder = std::make_shared<StateRecorder>();
  c->State("Hit")->AddBehaviour(recorder);
  c->AddTransition("Idle", "Target").When(AnimatorCondition::BoolIs("Flag", true));
  // Mood stays at 1 for all ten frames, so the condition keeps holding while Hit is current. The
  // single "enter Hit" shows that an any-state transition does not re-enter its own target by
  // default.
  c->AddAnyStateTransition("Hit").When(AnimatorCondition::IntEquals("Mood", 1));
  Animator* a = Make(c);
  a->SetBool("Flag", true);
  Frames(1);
  ASSERT_EQ(a->CurrentStateName(), "Target");
  a->SetInteger("Mood", 1);
  Frames(10);
  EXPECT_EQ(a->CurrentStateName(), "Hit");
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"enter Hit"});

  auto again = TwoStates();
  // With self transitions allowed and Flag left true, the transition fires on each of the three
  // frames: the first enters Target from Idle, and the other two leave and enter it again.
  again->AddAnyStateTransition("Target").When(AnimatorCondition::BoolIs("Flag", true)).canTransitionToSelf = true;
  auto counter = std::make_shared<StateRecorder>();
  again->State("Target")->AddBehaviour(counter);
  Animator* b = Make(again);
  b->SetBool("Flag", true);
  Frames(3);
  EXPECT_EQ(counter->calls.size(), 5u);  // enter, then exit + enter twice
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStatesNormalizedTime) {
  auto c = std::make_shared<AnimatorController>("exit");
  c->AddTrigger("Go");
  c->AddState("Once", 1.0f, false);
  c->AddState("After", 1.0f, true);
  c->AddState("Loop", 0.5f, true);
  // An exit time alone, with no condition, is enough to fire. One full play of the one-second
  // state is 60 frames, so frame 59 is still in Once and frame 60 moves on.
  c->AddTransition("Once", "After").WithExitTime(1.0f);
  // Exit time 0 is already reached on entry, so After lasts a single frame.
  c->AddTransition("After", "Loop").WithExitTime(0.0f);
  // Both the trigger and the exit time must be met. Half of a 0.5 s loop is 0.25 s, or 15 frames
  // into a play-through.
  c->AddTransition("Loop", "Once").When(AnimatorCondition::TriggerSet("Go")).WithExitTime(0.5f);
  Animator* a = Make(c);
  Frames(59);
  EXPECT_EQ(a->CurrentStateName(), "Once");
  EXPECT_NEAR(a->NormalizedTime(), 59.0f / 60.0f, 1e-4f);
  Frames(1);
  EXPECT_EQ(a->CurrentStateName(), "After");
  Frames(1);
  ASSERT_EQ(a->CurrentStateName(), "Loop");

  // A looping state: the trigger set early waits for half of the current play-through...
  Frames(40);  // 1.33 play-throughs of 0.5 s
  // At 1.33 plays the total is past 0.5, but the current play is only a third through, so the
  // trigger has to wait. Four frames later it is at 1.47 and still in Loop; the mark at 1.5 falls
  // within the next six frames, which end at 1.67 if counted on.
  a->SetTrigger("Go");
  Frames(4);
  EXPECT_EQ(a->CurrentStateName(), "Loop");
  Frames(6);
  EXPECT_EQ(a->CurrentStateName(), "Once");
  EXPECT_FALSE(a->IsTriggerSet("Go"));
}

TEST_F(AnimatorTest, BlendedTransitionEntersAtTheStartAndLeavesAtTheEnd) {
  auto c = TwoStates();
  auto idle = std::make_shared<StateRecorder>();
  auto target = std::make_shared<StateRecorder>();
  c->State("Idle")->AddBehaviour(idle);
  c->State("Target")->AddBehaviour(target);
  // The blend lasts half a second here, 30 frames, counted from the frame that starts it at weight
  // 0.
  c->AddTransition("Idle", "Target").When(AnimatorCondition::TriggerSet("Go")).WithDuration(0.5f);
  Animator* a = Make(c);
  Frames(1);
  EXPECT_EQ(idle->calls, std::vector<std::string>{"enter Idle"});
  a->SetTrigger("Go");
  Frames(1);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->NextStateName(), "Target");
  EXPECT_EQ(target->calls, std::vector<std::string>{"enter Target"});
  Frames(15);
  // Fifteen frames are 0.25 s: half of the blend, and 0.25 s of Target's own time, which already
  // runs while Idle is still the current state.
  EXPECT_NEAR(a->TransitionWeight(), 0.5f, 1e-3f);
  EXPECT_NEAR(a->NextStateTime(), 0.25f, 1e-3f);
  EXPECT_EQ(a->CurrentStateName(), "Idle");
  // Set in mid-blend to show that the Idle to Target transition is not tried again while it is
  // under way, although Idle is still current.
  a->SetTrigger("Go");
  Frames(15);
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_EQ(a->CurrentStateName(), "Target");
  // Target keeps the 0.5 s it played during the blend instead of starting again from zero when it
  // becomes current.
  EXPECT_NEAR(a->StateTime(), 0.5f, 1e-3f);
  EXPECT_EQ(idle->calls, (std::vector<std::string>{"enter Idle", "exit Idle"}));
  EXPECT_TRUE(a->IsTriggerSet("Go"));  // no transition used it while blending
}

TEST_F(AnimatorTest, BehaviourOnEnteringAStateResetsLeftoverTriggers) {
  // Builds the same jump controller with or without the reset on Idle, so the two runs differ in
  // that behaviour alone.
  auto build = [](bool withReseter) {
    auto c = std::make_shared<AnimatorController>("jump");
    c->AddTrigger("Jump");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Jump", 0.5f, false);
    c->AddTransition("Idle", "Jump").When(AnimatorCondition::TriggerSet("Jump"));
    c->AddTransition("Jump", "Idle").WithExitTime(1.0f);
    if (withReseter) {
      auto reseter = std::make_shared<ResetTriggersOnEnter>();
      reseter->triggers = {"Jump"};
      c->State("Idle")->AddBehaviour(reseter);
    }
    return c;
  };
  for (bool withReseter : {false, true}) {
    SCOPED_TRACE(withReseter ? "with reseter" : "without");
    Animator* a = Make(build(withReseter));
    // Lets the start in Idle go by before the trigger is set, so that the reset on entering Idle
    // cannot wipe the press.
    Frames(1);
    a->SetTrigger("Jump");
    Frames(1);
    ASSERT_EQ(a->CurrentStateName(), "Jump");
    a->SetTrigger("Jump");  // pressed again mid-jump: nothing in Jump uses it
    // Jump lasts 0.5 s, exactly 30 frames, so this ends on the frame that returns to Idle. One
    // frame more and the run without the reset would already be jumping again from the leftover
    // trigger.
    Frames(30);
    ASSERT_EQ(a->CurrentStateName(), "Idle");
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), withReseter ? "Idle" : "Jump");
    EngineRuntime::Reset();
  }
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndParametersStartAtTheirDefaults) {
  auto c = std::make_shared<AnimatorController>("play");
  c->AddBool("On", true).AddInteger("Count", 7).AddFloat("Weight", 0.5f);
  c->AddState("A", 2.0f, true);
  c->AddState("B", 2.0f, true);
  // Overrides the rule that the first state added is the starting one.
  c->SetDefaultState("B");
  auto recorder = std::make_shared<StateRecorder>();
  c->State("A")->AddBehaviour(recorder);
  c->State("B")->AddBehaviour(recorder);
  Animator* a = Make(c);
  EXPECT_TRUE(a->GetBool("On"));
  EXPECT_EQ(a->GetInteger("Count"), 7);
  EXPECT_EQ(a->GetFloat("Weight"), 0.5f);
  EXPECT_EQ(a->CurrentStateName(), "B");
  Frames(30);
  // The second argument is a share of the state's length: 0.25 of 2 s puts the state time at 0.5
  // s. The checks follow with no frame between, so the switch must be immediate.
  a->Play("A", 0.25f);
  EXPECT_EQ(a->CurrentStateName(), "A");
  EXPECT_NEAR(a->StateTime(), 0.5f, 1e-5f);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"enter B", "exit B", "enter A"}));

  // The animator stands still while its object is inactive and keeps its state.
  a->GetSceneObject().SetActive(false);
  Frames(30);
  a->GetSceneObject().SetActive(true);
  EXPECT_NEAR(a->StateTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, WrongNamesAndTypesWarnAndChangeNothing) {
  auto c = TwoStates();
  // Three transitions that cannot work: an unknown target, a float comparison on a bool, and one
  // with neither condition nor exit time. They make three errors in all, and none may fire later.
  c->AddTransition("Idle", "Nowhere").When(AnimatorCondition::TriggerSet("Go"));
  c->AddTransition("Idle", "Target").When(AnimatorCondition::FloatGreater("Flag", 1.0f));
  c->AddTransition("Idle", "Target");
  Animator* a = Make(c);
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("transition to unknown state \"Nowhere\""));

  a->SetBool("Missing", true);
  a->SetTrigger("Flag");
  // An integer is not converted for a float parameter: Speed must still read 0 below, not 3.
  a->SetInteger("Speed", 3);
  a->Play("Nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animator \"character\": parameter \"Missing\" does not exist"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animator \"character\": parameter \"Flag\" is not a trigger"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animator \"character\": state \"Nowhere\" does not exist"), 1);
  EXPECT_FALSE(a->GetBool("Flag"));
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  // Meets the condition of the transition to Nowhere, and the one without conditions has nothing
  // to wait for, yet the animator must stay in Idle.
  a->SetTrigger("Go");
  Frames(2);
  EXPECT_EQ(a->CurrentStateName(), "Idle");

  auto* bare = SceneObject::Create("bare")->AddComponent<Animator>();
  // Both this call and the frame after it run without a controller, but the warning may appear
  // only once.
  bare->SetBool("Flag", true);
  Frames(1);
  EXPECT_EQ(bare->CurrentStateName(), "");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Animator \"bare\": no controller"), 1);
}

namespace {

// An animator whose controller has no transitions rests out of the frame loop; its state
// time must still advance exactly as a stepping animator's does (scaled, unscaled, with its
// speed changed, paused with its object), and a new controller must wake it.
TEST_F(AnimatorTest, RestingAnimatorKeepsTimeLikeASteppingOne) {
  auto still = std::make_shared<AnimatorController>("still");
  still->AddBool("Flag");
  still->AddState("Idle", 2.0f, true);
  auto stepping = std::make_shared<AnimatorController>("stepping");
  stepping->AddBool("Flag");
  stepping->AddState("Idle", 2.0f, true);
  stepping->AddState("Target");
  // This transition keeps the reference stepping in the frame loop. Its Flag is never set, so it
  // stays in Idle and both animators play the same 2 s loop.
  stepping->AddTransition("Idle", "Target").When(AnimatorCondition::BoolIs("Flag", true));
  Animator* resting = Make(still);
  Animator* reference = Make(stepping);
  Frames(2);
  EXPECT_TRUE(resting->UpdatesResting());
  EXPECT_FALSE(reference->UpdatesResting());
  // The times are compared exactly, with no tolerance, so a resting animator must arrive at the
  // very same float values as one that adds up its frames.
  auto expectSameTime = [&](const char* when) {
    EXPECT_EQ(resting->StateTime(), reference->StateTime()) << when;
    EXPECT_EQ(resting->NormalizedTime(), reference->NormalizedTime()) << when;
  };
  Frames(57);
  expectSameTime("steady");
  // The time already played must keep its old rate: 59 frames at full speed and 13 at half give
  // about 1.09 s. Applying the new speed to all 72 frames would give 0.6 s.
  for (Animator* a : {resting, reference}) a->SetSpeed(0.5f);
  Frames(13);
  expectSameTime("half speed");
  Time::SetTimeScale(0.0f);
  // With the time scale at 0, scaled time stands still, so the next 11 frames count only because
  // both animators switch to unscaled time.
  for (Animator* a : {resting, reference}) a->SetUnscaledTime(true);
  Frames(11);
  expectSameTime("unscaled while paused");
  Time::SetTimeScale(1.0f);
  for (Animator* a : {resting, reference}) a->GetSceneObject().SetActive(false);
  Frames(9);
  for (Animator* a : {resting, reference}) a->GetSceneObject().SetActive(true);
  Frames(3);
  expectSameTime("after standing inactive");
  // The controller has no transition that reads Flag, so setting it must not move the resting
  // animator.
  resting->SetBool("Flag", true);
  Frames(2);
  EXPECT_EQ(resting->CurrentStateName(), "Idle");

  // The new controller does have a transition, so the animator must be back in the frame loop at
  // once, before any frame runs, or the Flag set next would go unnoticed.
  resting->SetController(stepping);
  EXPECT_FALSE(resting->UpdatesResting());
  resting->SetBool("Flag", true);
  Frames(2);
  EXPECT_EQ(resting->CurrentStateName(), "Target");
}

}  // namespace
