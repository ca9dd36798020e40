#include "engine/water/SceneWater.h"

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::vector<Ref<SceneWater>>& EnabledWaters() {
  static std::vector<Ref<SceneWater>> list;
  static const bool hooked = [] {
    EngineRuntime::ResetHooks().Add([] { list.clear(); });
    return true;
  }();
  (void)hooked;
  return list;
}

}  // namespace

Vector3 SceneWater::Displacement(Vector3 p) const { return surface.Displacement(p, Time::GameTime()); }

float SceneWater::HeightAt(float x, float z) const { return surface.HeightAt(x, z, Time::GameTime()); }

SceneWater* SceneWater::Current() {
  for (const Ref<SceneWater>& r : EnabledWaters()) {
    SceneWater* w = r.Get();
    if (w && w->IsActiveAndEnabled()) return w;
  }
  return nullptr;
}

Vector3 SceneWater::DisplacementAt(Vector3 p) {
  SceneWater* w = Current();
  return w ? w->Displacement(p) : Vector3{};
}

float SceneWater::HeightAtPoint(float x, float z) {
  SceneWater* w = Current();
  return w ? w->HeightAt(x, z) : 0.0f;
}

void SceneWater::OnEnable() {
  auto& list = EnabledWaters();
  ObjectId id = Id();
  std::erase_if(list, [id](const Ref<SceneWater>& r) { return r.Id() == id || !r; });
  list.emplace_back(this);
}

void SceneWater::OnDisable() {
  ObjectId id = Id();
  std::erase_if(EnabledWaters(), [id](const Ref<SceneWater>& r) { return r.Id() == id || !r; });
}

}  // namespace engine
