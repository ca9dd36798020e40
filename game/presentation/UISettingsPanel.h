#pragma once
// UISettingsPanel: the pause and settings panel of a level. While open the game stands
// still (time scale 0) and the touch input of the battle is switched off, so taps reach the
// panel only; closing restores both. Escape opens and closes it; its own buttons call the
// methods below.
//
// It shows and changes the player's options (PlayerOptions): sound, music, vibration and
// reduced-motion flags, and the battle speed of the game clock (BattleClock, in battle/),
// written to the preference store at each change. It tells the clock of its pause and of the
// battle's span, from the fight's start ("ON_FIGHT_PRESSED") to the level's end
// ("ON_LEVEL_END"). When the component goes, the time scale is 1 again.
//
// `panel` (shown while open) and the labels are set by the builder before the component is
// created; a label reads "<its prefix>: On", "... Off" or "<prefix>: 2x".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PrefsBool.h"
#include "game/battle/BattleClock.h"

class TouchInputHandler;

class UISettingsPanel : public engine::Component {
 public:
  struct Label {
    engine::Ref<engine::Text> text;
    std::string prefix;
  };

  engine::Ref<engine::SceneObject> panel;
  Label sound;
  Label music;
  Label vibration;
  Label motion;
  Label speed;

  bool IsOpen() const { return open; }
  bool InBattle() const { return clock.InBattle(); }
  void Open();
  void Close();
  void Toggle();

  void ToggleSound();
  void ToggleMusic();
  void ToggleVibration();
  void ToggleReducedMotion();
  // 1x, 2x, 3x, then 1x again.
  void NextSpeed();
  void Quit();

  // 0 while open, the battle speed during the battle, otherwise 1.
  float WantedTimeScale() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SetBattle(bool battle);
  void HoldInput(bool hold);
  void Flip(Zarn::HandyPrefs::PrefsBool* flag);
  void Refresh();

  engine::Ref<Zarn::HandyPrefs::PrefsBool> soundFlag;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> musicFlag;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> vibrationFlag;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> motionFlag;
  BattleClock clock;
  engine::Ref<TouchInputHandler> heldInput;  // switched off by the panel, on again at close
  bool open = false;
};
