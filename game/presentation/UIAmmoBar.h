#pragma once
// UIAmmoBar: the shot counter shown while the player picks target cells (IShotCounter, which
// the human player's handler drives). Showing and hiding switch the bar's own object on and
// off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/battle/IShotCounter.h"

class UIAmmoBar : public engine::Component, public IShotCounter {
 public:
  const engine::Object& OwnerObject() const override { return *this; }
  void ShowBar(int ammoes) override;
  void UpdateBar(bool reduce) override;
  void HideBar() override;

  int CurrentAmmoes() const { return currentAmmoes; }

  engine::Ref<engine::Text> ammoes;  // set by the template
  int currentAmmoes = 0;

 private:
  void ShowCount();
};
