#pragma once
// AnimatorController: the description of an animation state machine, shared by every
// Animator that plays it (hold it in a std::shared_ptr; do not change it once animators
// use it). It lists:
//   - parameters (bool, integer, float, trigger) with defaults;
//   - states, each with a name, a length in seconds (normalized time = seconds in state ×
//     speed / length), a loop flag and state behaviours; the default state is the first
//     one added unless SetDefaultState names another;
//   - transitions from a state, and "any state" transitions that leave whatever state is
//     current (checked first). A transition fires when all its conditions hold and, with
//     an exit time, once the state's normalized time has reached it: for a looping state
//     and an exit time below 1, in every loop from that fraction on; otherwise once the
//     normalized time is at or past it. A transition without conditions needs an exit
//     time. Duration is the blend length in seconds; 0 switches at once. Any-state
//     transitions skip the state they lead to unless canTransitionToSelf is set.
// Validate() reports problems as error lines; an Animator ignores transitions it cannot
// resolve. References returned by the Add functions stay valid while the controller lives.
// Left out: layers, blend trees, sub-state machines, transition interruption, transition
// offsets, mirror/IK settings, animation clips (a state carries only its length).

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorStateBehaviour.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of one play-through
  bool loop = false;
  float speed = 1.0f;
  std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;

  AnimatorState& AddBehaviour(std::shared_ptr<AnimatorStateBehaviour> behaviour) {
    behaviours.push_back(std::move(behaviour));
    return *this;
  }
};

struct AnimatorTransition {
  bool fromAnyState = false;
  std::string from;  // empty for an any-state transition
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state
  float duration = 0.0f;  // seconds
  bool canTransitionToSelf = false;

  AnimatorTransition& When(AnimatorCondition condition) {
    conditions.push_back(std::move(condition));
    return *this;
  }
  AnimatorTransition& WithExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
  AnimatorTransition& WithDuration(float seconds) {
    duration = seconds > 0.0f ? seconds : 0.0f;
    return *this;
  }
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Animator");

  const std::string& Name() const { return name_; }

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddInteger(std::string name, int defaultValue = 0);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
  AnimatorController& AddTrigger(std::string name);

  AnimatorState& AddState(std::string name, float lengthSeconds = 1.0f, bool loop = false);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::deque<AnimatorState>& States() const { return states_; }
  const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }
  // The named default state, or the first state; empty without states.
  const std::string& DefaultStateName() const;

  int FindParameter(std::string_view name) const;  // index or -1
  int FindState(std::string_view name) const;      // index or -1
  AnimatorState* State(std::string_view name);

  // Logs one error line per problem; true when there is none.
  bool Validate() const;
  // Whether the animator can use this transition (the checks of Validate, silently).
  bool IsUsable(const AnimatorTransition& transition) const;

 private:
  AnimatorController& AddParameter(AnimatorParameter parameter);
  std::string TransitionProblem(const AnimatorTransition& transition) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
