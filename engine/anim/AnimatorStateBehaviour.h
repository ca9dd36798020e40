#pragma once
// AnimatorStateBehaviour: code attached to a state of an AnimatorController, told when an
// animator enters and leaves that state. Entering happens when a transition into the state
// starts (or at once for an instant one, Play, and the default state at the animator's
// first step); leaving happens when the transition out of it ends. Both run inside the
// animator's step, after its state has changed, so a behaviour may set or reset parameters
// (a behaviour that resets named triggers on entry is the usual case).
//
// One behaviour object serves every animator that shares the controller: keep per-animator
// data out of it, or key it by the animator.
// Left out: per-frame state update callbacks, state machine (sub-graph) enter/exit.

namespace engine {

class Animator;
struct AnimatorStateInfo;

class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

}  // namespace engine
