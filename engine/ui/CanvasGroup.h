#pragma once
// CanvasGroup: fades and locks a whole subtree of widgets.
//
// The effective values of a widget combine every enabled group on its object and its
// ancestors, up to and including the first group with ignoreParentGroups: alphas (each
// clamped to 0..1) multiply, interaction and ray hits are allowed only when every such
// group allows them. The event system reads AllowsInteraction and AllowsRaycasts; the
// renderer reads EffectiveAlpha. Leaves out drawing.

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float EffectiveAlpha() const;

  static float EffectiveAlpha(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
