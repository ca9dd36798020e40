#pragma once
// UIShipScrapButton: the fleet shop's control that scraps one of the player's ships for part
// of its worth, so that a full fleet without an equal pair (4, 3, 2 and 1 decks) can buy and
// merge again. Three steps, each a tap: the button (its label turns to chooseText), one of the
// player's own ships on the field (it grows by kChosenScale and the label shows confirmText
// and the refund), the button again: the ship leaves the side and the fleet record (one
// write), goes back to the pool, and MonetizationSettings::ScrapRefund(decks) coins are paid.
// A tap on another own ship chooses that one instead; a tap on the water, or on the button
// while no ship is chosen, puts the control back.
//
// The button can be pressed while the lessons are done (the lesson levels keep the fleet as
// they teach it) and the fleet holds two ships or more: the last ship is never scrapped. It
// follows every change of "PLAYER_SHIPS" (a merge or a purchase meanwhile puts it back).
// Not interactable also means fully transparent (the canvas group of the same object).
//
// Taps are read from "ON_INPUT" (delivered while the shop's object is active); a touch that
// begins on a widget of the screens belongs to that widget and is left alone, and a touch
// counts as a tap on a ship when it begins and ends on that ship.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/EventisParams.h"
#include "framework/prefs/PrefsString.h"
#include "game/battle/SharedBehaviour.h"

class ShipController;

class UIShipScrapButton : public SharedBehaviour {
 public:
  enum class Step { Idle, Choosing, Chosen };
  static constexpr float kChosenScale = 1.15f;
  static constexpr const char* kScrapped = "UIShipScrapButton: a ship was scrapped";

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
  std::string idleText = "Scrap";
  std::string chooseText = "Tap a ship";
  std::string confirmText = "Scrap +";  // followed by the refund

  Step CurrentStep() const { return step; }
  ShipController* Chosen() const { return chosen.Get(); }
  bool Interactable() const;
  // The press.
  void HandlePress();
  // A tap on the field at a screen point.
  void HandleTap(engine::Vector3 screenPoint);

 protected:
  void OnInit() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleInput(Zarn::Eventis::EventisParams& param);
  void OnFleetChanged(const std::string& key, const std::string& value);
  bool Allowed() const;
  void Choose(ShipController* ship);
  void Scrap();
  void Reset();
  void Refresh();

  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<Zarn::HandyPrefs::PrefsString> playerShips;
  engine::Ref<ShipController> chosen;
  engine::Ref<ShipController> pressed;  // the ship under the finger when the touch began
  engine::Vector3 chosenScale{1.0f, 1.0f, 1.0f};
  Step step = Step::Idle;
};
