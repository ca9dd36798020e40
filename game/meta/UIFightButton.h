#pragma once
// UIFightButton: the shop's button that ends the fleet-building phase by raising
// "ON_FIGHT_PRESSED". It is interactable (and opaque) exactly while the fleet record
// "PLAYER_SHIPS" is not empty, following every change of it; otherwise fully transparent.
// With `enabled` false it is left as authored and never wired.
//
// A lesson can hold the button: while held it stays non-interactable whatever the fleet
// becomes (a merge the lesson demonstrates, a purchase), so the fight cannot begin in the
// middle of a lesson's steps; releasing it applies the fleet rule again.
//
// Call order: fields are set before the level announces its record; OnInit wires the button.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/prefs/PrefsString.h"
#include "game/battle/SharedBehaviour.h"

class UIFightButton : public SharedBehaviour {
 public:
  engine::Ref<engine::Button> button;
  bool enabled = true;

  bool Interactable() const;
  void SetInteractable(bool value);
  // Applies the fleet rule now (after something else switched the button off).
  void Refresh();
  void SetHeld(bool value);
  bool Held() const { return held; }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void OnFleetChanged(const std::string& key, const std::string& value);

  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<Zarn::HandyPrefs::PrefsString> playerShips;
  bool held = false;
};
