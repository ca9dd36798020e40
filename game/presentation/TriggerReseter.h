#pragma once
// TriggerReseter: a state behaviour of an animation state machine that resets the named
// trigger parameters whenever an animator enters the state carrying it, so triggers set
// while the state could not use them do not fire later. Shared by every animator of the
// controller; it keeps no per-animator data.

#include <string>
#include <vector>

#include "engine/anim/AnimatorStateBehaviour.h"

class TriggerReseter : public engine::AnimatorStateBehaviour {
 public:
  std::vector<std::string> triggers;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
