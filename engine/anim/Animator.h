#pragma once
// Animator: a component that plays an AnimatorController: it holds the parameter values
// and the current state, and steps the state machine once per frame in OnUpdate by the
// frame's game time (real time with SetUnscaledTime), scaled by Speed().
//
// One step:
//   1. the default state is entered at the first step after SetController (behaviours'
//      OnStateEnter);
//   2. while a transition blends, both states' times advance; at its end the source state
//      is left (OnStateExit) and the destination becomes current; no other transition is
//      considered while blending;
//   3. otherwise the current state's time advances, then the any-state transitions and then
//      the current state's transitions are checked in the order they were added; the first
//      that can fire does (at most one per step). Its trigger conditions are reset. The
//      destination is entered when the transition starts (OnStateEnter), and the source is
//      left at once for a transition of duration 0.
// Triggers stay set until a transition uses them or ResetTrigger is called.
// Parameters and the state persist while the component is disabled or its object inactive.
//
// Queries for the renderer: CurrentStateName, StateTime (seconds in state), NormalizedTime,
// IsInTransition, NextStateName, NextStateTime and TransitionWeight (0..1, the blend
// progress toward the next state).
// Unknown parameter or state names, and a parameter used as the wrong type, are reported
// as warning lines and change nothing; Get* then return false / 0.
// Left out: layers, root motion, animation events, culling, cross-fade on request (Play
// switches at once), reset of state on deactivation.
//
// Resting: with a controller that has no usable transition, a state once entered is left
// only by Play or SetController, so a step can do nothing but advance the state's time.
// Such an animator rests its updates (Component::RestUpdates): the frame loop no longer
// visits it, and its time advances with the other resting animators' at the frame's input
// phase, by the same seconds its own step would add (a level's hundreds of fog covers cost
// the frame a sum each). SetController wakes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string_view name;  // valid while the controller lives
  int index = -1;         // in the controller's States()
  float length = 0.0f;
  bool loop = false;
  float time = 0.0f;            // seconds in the state
  float normalizedTime = 0.0f;  // time × speed / length; the integer part counts play-throughs
  bool IsValid() const { return index >= 0; }
};

class Animator : public Component {
 public:
  ~Animator() override;

  // Resets every parameter to its default and the state to the default state (entered at
  // the next step). Logs the controller's problems once (AnimatorController::Validate).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Switches to the state at once (cancelling a blend), at the given normalized time.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);

  // Empty without a controller.
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  float StateTime() const { return static_cast<float>(time_); }
  float NormalizedTime() const;
  AnimatorStateInfo CurrentStateInfo() const { return Info(current_, time_); }

  bool IsInTransition() const { return next_ >= 0; }
  std::string_view NextStateName() const;
  float NextStateTime() const { return next_ >= 0 ? static_cast<float>(nextTime_) : 0.0f; }
  float TransitionWeight() const;
  AnimatorStateInfo NextStateInfo() const { return Info(next_, nextTime_); }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  // One step by `seconds` (scaled by Speed()); OnUpdate calls it with the frame's time.
  void Step(float seconds);

 protected:
  void OnUpdate() override;

 private:
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0.0f;
  };
  struct Transition {
    int to = -1;
    const AnimatorTransition* description = nullptr;
    std::vector<int> conditionParameters;
  };

  int ParameterIndex(std::string_view name, AnimatorParameterType type, bool allowTrigger = false) const;
  void ResolveTransitions();
  const AnimatorState& StateAt(int index) const;
  AnimatorStateInfo Info(int state, double time) const;
  double Normalized(int state, double time) const;

  // previousTime: the current state's time before this step's advance.
  void TryTransitions(double previousTime);
  bool CanFire(const Transition& t, double previousTime) const;
  bool ConditionHolds(const AnimatorCondition& c, int parameter) const;
  void Fire(const Transition& t);
  void FinishTransition();
  void Enter(int state);
  void Exit(int state, double time);
  void RestIfStepless();
  void LeaveRestList();
  static void AdvanceResting();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<Transition> anyState_;
  std::vector<std::vector<Transition>> fromState_;
  // Seconds are summed in double so that n frames of 1/n s add up to a whole second.
  int current_ = -1;
  double time_ = 0.0;
  int next_ = -1;
  double nextTime_ = 0.0;
  double blendTime_ = 0.0;
  double blendDuration_ = 0.0;
  bool enterPending_ = false;
  float speed_ = 1.0f;
  bool unscaledTime_ = false;
  bool stepless_ = false;    // the controller has no usable transition
  int restIndex_ = -1;       // place in the resting animators' list, or -1
  std::uint64_t changes_ = 0;  // counts state changes, so callbacks that change state stop the rest
};

}  // namespace engine
