/*
 * Clears each trigger named in its list, on the entering animator alone.
 */
#include "game/presentation/TriggerReseter.h"

#include "engine/anim/Animator.h"

void TriggerReseter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  for (const std::string& name : triggers) animator.ResetTrigger(name);
}
