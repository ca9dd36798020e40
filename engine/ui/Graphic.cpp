/*
 * Looks up group alpha and the rectangle on each call, caching neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::EffectiveColor() const {
  // The stored color stays unchanged, so fades do not accumulate.
  return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(GetSceneObject()));
}

RectTransform* Graphic::GetRectTransform() const { return GetSceneObject().GetComponent<RectTransform>(); }

}  // namespace engine
