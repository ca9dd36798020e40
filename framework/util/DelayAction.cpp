#include "framework/util/DelayAction.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace {

bool IsGoing(const DelayAction& host) {
  return host.IsDestroyPending() || host.GetSceneObject().IsDestroyPending();
}

// A DelayAction of the newly loaded scene, made while the previous scene's one still
// exists but is marked for destruction (the frame of a scene load).
engine::Ref<DelayAction>& Successor() {
  static engine::Ref<DelayAction> successor;
  return successor;
}

DelayAction* MakeSuccessor() {
  engine::LifecycleBatch::Pause immediate;
  engine::SceneObject* object = engine::SceneObject::Create("DelayAction");
  Successor() = object->AddComponent<DelayAction>();
  return Successor().Get();
}

}  // namespace

DelayAction* DelayAction::Host() {
  DelayAction* main = Instance();
  if (main && !IsGoing(*main)) return main;
  // The main instance belongs to a scene that is being unloaded: a call made now (by the
  // new scene's set-up) would die with it, so it goes to a DelayAction of the new scene,
  // which is the one found once the old one is gone.
  DelayAction* successor = Successor().Get();
  if (successor && !IsGoing(*successor)) return successor;
  return MakeSuccessor();
}

engine::RoutineHandle DelayAction::Call(std::function<void()> action, float delay) {
  DelayAction* host = Host();
  if (!host) return {};
  return host->StartRoutine(RunAfter(std::move(action), delay));
}

void DelayAction::Abort(engine::RoutineHandle handle) { engine::RoutineScheduler::Stop(handle); }

engine::Routine DelayAction::RunAfter(std::function<void()> action, float delay) {
  co_await engine::WaitRealSeconds{delay};
  if (action) action();
}
