/*
 * Carries a component through creation, enabling, first frame, disabling and destruction, and
 * forwards its routine calls to the scheduler under its own id. The flags on the component decide
 * which hooks may run, so repeated Create, Enable or Disable calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::DisplayName() const { return owner_ ? owner_->Name() : TypeName(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || destroyed_) return;
  if (enabled) {
    // A component not yet created, or on an inactive object, only remembers the flag.
    if (owner_->ActiveInHierarchy() && created_) ComponentLifecycle::Enable(*this);
  } else {
    ComponentLifecycle::Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOn(Id()); }

void ComponentLifecycle::Create(Component& c) {
  if (c.created_) return;
  // Set before the hook, so a nested call cannot run OnCreate twice.
  c.created_ = true;
  c.OnCreate();
}

void Component::WakeUpdates() {
  if (!updateResting_) return;
  updateResting_ = false;
  // One still in the update list needs no second entry.
  if (!inUpdateList_) ComponentLifecycle::WokenUpdates().push_back(Id());
}

std::vector<ObjectId>& ComponentLifecycle::WokenUpdates() {
  static std::vector<ObjectId> woken;
  return woken;
}

void ComponentLifecycle::Enable(Component& c) {
  if (c.live_ || !c.enabled_ || c.destroyed_) return;
  c.live_ = true;
  if (!c.started_) ++unstartedEnables_;
  c.OnEnable();
}

void ComponentLifecycle::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.OnDisable();
}

void ComponentLifecycle::Destroy(Component& c) {
  // OnDisable comes before OnDestroy, and only for a live component.
  Disable(c);
  RoutineScheduler::StopAllOn(c.Id());
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    c.OnDestroy();
  }
  // Also marks components never created, which get no OnDestroy, so Enable refuses them.
  c.destroyed_ = true;
}

void ComponentLifecycle::Start(Component& c) {
  c.started_ = true;
  c.BeforeFirstFrame();
}

}  // namespace engine
