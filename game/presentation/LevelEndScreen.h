#pragma once
// LevelEndScreen: the end of a level's battle. Hidden until "ON_LEVEL_END"; then it shows its
// title ("Victory" or "Defeat") and the matching button: next after a win (pays the level's
// coin reward once, then raises "ON_LVLNEXT_PRESSED"), retry after a loss (raises
// "ON_LVLRESTART_PRESSED"). The reward wheel's multiplied payout is the reward screen's. The
// reward is the delivered level record's (SharedBehaviour); none without one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/SharedBehaviour.h"

class LevelEndScreen : public SharedBehaviour {
 public:
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> retryButton;

 protected:
  void OnCreate() override;

 private:
  void Show(bool won);
  void Leave(const char* eventName);
  void PayReward();

  bool paid = false;
};
