#include "framework/util/DelayAction.h"

#include <utility>

#include "engine/core/SceneObject.h"

// The singleton base treats an instance whose scene is being unloaded as absent, so a call
// made by a new scene's set-up lands on that scene's DelayAction, never on the dying one.
DelayAction* DelayAction::Host() { return Instance(); }

engine::RoutineHandle DelayAction::Call(engine::Function<void()> action, float delay) {
  DelayAction* host = Host();
  if (!host) return {};
  return host->StartRoutine(RunAfter(std::move(action), delay));
}

void DelayAction::Abort(engine::RoutineHandle handle) { engine::RoutineScheduler::Stop(handle); }

engine::Routine DelayAction::RunAfter(engine::Function<void()> action, float delay) {
  co_await engine::WaitRealSeconds{delay};
  if (action) action();
}
