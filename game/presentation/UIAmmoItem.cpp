/*
 * Keeps no flag: the full image's active state is the answer, so without that image the shot reads
 * as used.
 */
#include "game/presentation/UIAmmoItem.h"

#include "engine/core/SceneObject.h"

bool UIAmmoItem::IsFull() const { return full && full->GetSceneObject().ActiveSelf(); }

void UIAmmoItem::SetIsFull(bool value) {
  if (full) full->GetSceneObject().SetActive(value);
  if (used) used->GetSceneObject().SetActive(!value);
}
