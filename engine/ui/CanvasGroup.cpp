#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Visits the groups that act on `object`, nearest first; `visit` returns false to stop.
// Reads the components in place: the renderer asks for every widget of every frame.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      auto* g = dynamic_cast<CanvasGroup*>(o->ComponentAt(i));
      if (!g || !g->Enabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha() const { return EffectiveAlpha(GetSceneObject()); }

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&a](const CanvasGroup& g) {
    a *= Mathf::Clamp01(g.alpha);
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
