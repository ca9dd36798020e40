#pragma once
// DelayAction: runs an action once after a number of real seconds.
//
// A component singleton, created on first use and not kept across scene loads: it lives in
// the scene that was active when it was made, and calls still pending when that scene
// unloads are dropped with it. The next Call after that makes a new one.
//
// The wait is in real time, so it runs while the game is paused (time scale 0). Every wait
// lasts at least one frame: the action never runs inside Call, even for a delay of 0 (or a
// negative one); it runs from the frame loop's routine phase.
//
//   RoutineHandle h = DelayAction::Call([this] { ShowNext(); }, 1.5f);
//   DelayAction::Abort(h);   // the action will not run

#include "engine/core/Function.h"
#include "engine/core/Routine.h"
#include "framework/singletons/BehaviourSingleton.h"

class DelayAction : public Zarn::OrrinSingleton::BehaviourSingleton<DelayAction> {
 public:
  static constexpr Zarn::OrrinSingleton::BehaviourSingletonAttribute singletonDeclaration{true, false};

  // Starts the delayed call on the DelayAction of the active scene; delay in real seconds.
  // An empty action is waited for and then skipped.
  static engine::RoutineHandle Call(engine::Function<void()> action, float delay);
  // Stops a call made by Call; its action does not run. A null handle, or one whose call
  // has already run or been dropped, is ignored.
  static void Abort(engine::RoutineHandle handle);

 private:
  static DelayAction* Host();
  static engine::Routine RunAfter(engine::Function<void()> action, float delay);
};
