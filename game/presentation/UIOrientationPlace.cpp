/*
 * Moves a rectangle between two authored places when the screen's orientation flips, and leaves it
 * alone in the frames between.
 */
#include "game/presentation/UIOrientationPlace.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void UIOrientationPlace::OnUpdate() {
  // A square screen counts as portrait.
  const int wide = engine::Screen::Width() > engine::Screen::Height() ? 1 : 0;
  if (wide == placed) return;
  auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
  // `placed` is left unchanged here, so the next frame tries again.
  if (!rect) return;
  const UIBanner::Place& place = wide ? landscape : portrait;
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
  placed = wide;
}
