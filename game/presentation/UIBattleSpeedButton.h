#pragma once
// UIBattleSpeedButton: the fast-forward button of the battle screen. It shows the battle
// speed (BattleClock, "BATTLE_SPEED") as "1x", "2x" or "3x" and, pressed, goes on to the next
// one (3x goes round to 1x) through the settings panel's own NextSpeed, so that the panel's
// label and the game's time scale follow at once; the label here reads the stored speed
// every frame, so the button and the panel always show the same speed.
//
// The button (`button`, set by the builder) is shown from the fight's start
// ("ON_FIGHT_PRESSED") to the level's end ("ON_LEVEL_END"), when the speed applies; the
// component sits on an object that stays active. Without a settings panel in the scene a
// press changes the stored speed alone.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PrefsInt.h"

class UIBattleSpeedButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> button;
  engine::Ref<engine::Text> label;

  // The button's click.
  void NextSpeed();
  // "2x" for 2.
  static std::string SpeedText(std::int32_t speed);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Show(bool shown);
  void Refresh();

  engine::Ref<Zarn::HandyPrefs::PrefsInt> battleSpeed;
  std::int32_t shownSpeed = 0;  // the speed the label shows; 0 before the first
};
