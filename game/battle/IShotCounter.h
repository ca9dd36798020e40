#pragma once
// IShotCounter: the shot counter the human player's handler drives while the player picks
// target cells (the HUD implements it): Show with the side's shot count when the turn
// starts, Update(true) per picked cell, Update(false) per released cell, Hide after the
// last pick.

#include "engine/core/Interface.h"

class IShotCounter : public engine::Interface {
 public:
  virtual void ShowBar(int ammoes) = 0;
  // One shot fewer when `reduce`, one more otherwise.
  virtual void UpdateBar(bool reduce) = 0;
  virtual void HideBar() = 0;

 protected:
  ~IShotCounter() = default;
};
