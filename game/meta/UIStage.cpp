/*
 * Keeps a stage's completion solely in its marker's active state; without a marker, setting it
 * does nothing.
 */
#include "game/meta/UIStage.h"

bool UIStage::IsCompleted() const {
  const engine::SceneObject* marker = completed.Get();
  return marker && marker->ActiveSelf();
}

void UIStage::SetIsCompleted(bool value) {
  if (engine::SceneObject* marker = completed.Get()) marker->SetActive(value);
}
