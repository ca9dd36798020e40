#pragma once
// UIAmmoBar: the shot counter shown while the player picks target cells. The human
// player's handler drives it: ShowBar with the side's shot count when the turn starts,
// UpdateBar(true) per picked cell, UpdateBar(false) per released cell, HideBar after the
// last pick. Showing and hiding switch the bar's own object on and off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UIAmmoBar : public engine::Component {
 public:
  void ShowBar(int ammoes);
  // One shot fewer when `reduce`, one more otherwise.
  void UpdateBar(bool reduce);
  void HideBar();

  int CurrentAmmoes() const { return currentAmmoes; }

  engine::Ref<engine::Text> ammoes;  // set by the template
  int currentAmmoes = 0;

 private:
  void ShowCount();
};
