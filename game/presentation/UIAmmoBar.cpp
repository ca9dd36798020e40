/*
 * Keeps a shot count and rewrites the text label on each change.
 */
#include "game/presentation/UIAmmoBar.h"

#include <string>

#include "engine/core/SceneObject.h"

void UIAmmoBar::ShowBar(int count) {
  GetSceneObject().SetActive(true);
  currentAmmoes = count;
  ShowCount();
}

void UIAmmoBar::UpdateBar(bool reduce) {
  // True takes one shot off and false gives one back; keeping the count in range is left to the
  // caller.
  currentAmmoes += reduce ? -1 : 1;
  ShowCount();
}

void UIAmmoBar::HideBar() { GetSceneObject().SetActive(false); }

void UIAmmoBar::ShowCount() {
  if (ammoes) ammoes->text = std::to_string(currentAmmoes);
}
