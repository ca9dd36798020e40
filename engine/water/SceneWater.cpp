/*
 * Answers wave queries from `surface` at the current game time. Enabling a component registers it,
 * and the static queries use the first registered one that is still live and active.
 */
#include "engine/water/SceneWater.h"

#include <vector>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

Vector3 SceneWater::Displacement(Vector3 p) const { return surface.Displacement(p, Time::GameTime()); }

float SceneWater::HeightAt(float x, float z) const { return surface.HeightAt(x, z, Time::GameTime()); }

void SceneWater::SetSeaState(const SeaState& state) {
  // Saved only when leaving calm, so states replace each other instead of compounding: amplitude 2
  // followed by 3 gives three times the calm height, not six.
  if (seaState.IsCalm()) calm = surface;
  seaState = state;
  surface = state.IsCalm() ? calm : state.Apply(calm);
}

SceneWater* SceneWater::Current() {
  for (const Ref<SceneWater>& r : EnabledRegistry<SceneWater>::Entries()) {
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

void SceneWater::OnEnable() { EnabledRegistry<SceneWater>::Add(*this); }

void SceneWater::OnDisable() { EnabledRegistry<SceneWater>::Remove(*this); }

}  // namespace engine
