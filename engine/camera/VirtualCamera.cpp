/*
 * Keeps one shared list of enabled virtual cameras, picks the live one from it, and works out a
 * camera's view on demand. OnEnable and OnDisable maintain the list, and OnEnable also hands out
 * the stamps that settle ties. ChooseLive and Candidates read the list and skip entries that are
 * gone or inactive.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

struct Registry {
  std::vector<Ref<VirtualCamera>> enabled;
  std::uint64_t nextStamp = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  // The static initialiser adds the reset hook once, on first use; the hook empties the list and
  // restarts the stamps.
  static const bool hooked = [] {
    EngineRuntime::ResetHooks().Add([] { registry = Registry{}; });
    return true;
  }();
  (void)hooked;
  return registry;
}

}  // namespace

CameraState VirtualCamera::State() const {
  const Transform& own = GetTransform();
  CameraState s;
  s.lens = lens;
  const Transform* followTarget = follow.Get();
  s.position = followTarget ? followTarget->Position() + followOffset : own.Position();
  s.rotation = own.Rotation();
  if (const Transform* target = lookAt.Get()) {
    // Needs the position settled above, since a follow target changes where the camera looks from.
    Vector3 d = target->Position() + lookAtOffset - s.position;
    // Within about 1e-6 units there is no usable direction, so the object's own rotation stays.
    if (d.SqrMagnitude() > 1e-12f) s.rotation = Quaternion::LookRotation(d, Vector3::Up());
  }
  return s;
}

std::vector<VirtualCamera*> VirtualCamera::Candidates() {
  std::vector<VirtualCamera*> out;
  for (const Ref<VirtualCamera>& r : TheRegistry().enabled) {
    VirtualCamera* v = r.Get();
    if (v && v->IsActiveAndEnabled()) out.push_back(v);
  }
  return out;
}

// Walks the registry itself rather than Candidates(): the brain asks every frame, and a
// list per frame would be a heap allocation per frame.
VirtualCamera* VirtualCamera::ChooseLive() {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& r : TheRegistry().enabled) {
    VirtualCamera* v = r.Get();
    if (!v || !v->IsActiveAndEnabled()) continue;
    // Each enabling takes a new stamp, so at equal priority stamp 5 beats stamp 3.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp_ > best->activationStamp_)) {
      best = v;
    }
  }
  return best;
}

void VirtualCamera::OnEnable() {
  Registry& r = TheRegistry();
  activationStamp_ = ++r.nextStamp;
  ObjectId id = Id();
  // Removing an old entry first keeps a camera listed once and moves it to the end; dead entries
  // go too.
  std::erase_if(r.enabled, [id](const Ref<VirtualCamera>& v) { return v.Id() == id || !v; });
  r.enabled.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  ObjectId id = Id();
  std::erase_if(TheRegistry().enabled, [id](const Ref<VirtualCamera>& v) { return v.Id() == id || !v; });
}

}  // namespace engine
