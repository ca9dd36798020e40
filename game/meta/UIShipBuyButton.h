#pragma once
// UIShipBuyButton: the shop's button that buys one random one-deck ship for `cost` coins, or,
// when the balance is short, offers a rewarded advertisement ("ON_CALL_REWARD" with a
// completion callback taking the reward result) that buys it without charge. A bought ship
// is appended to the fleet record and placed at once on the human side's field.
//
// The button is usable while the fleet holds fewer than FleetCap ships and, with
// disableOnPress, while no ship was bought at this level; that flag is kept in the
// preference store under "SHBLVL" + the level number ("CUR_LVL"), so it survives a restart of
// the level and no two levels share it. Not interactable also means fully transparent (the canvas group of the same
// object). A lesson can hold the button closed whatever the fleet becomes; releasing it
// applies these rules again.
//
// Call order: the screen sets the fields before the level announces its record; OnInit then
// wires everything. The advertisement's completion may arrive on any later frame, also after
// the button is gone (it then does nothing).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsString.h"
#include "game/battle/SharedBehaviour.h"

class UIShipBuyButton : public SharedBehaviour {
 public:
  static constexpr const char* ClickedKeyPrefix = "SHBLVL";
  static constexpr int FleetCap = 4;
  static constexpr const char* kNoSide = "UIShipBuyButton: no human side to place the bought ship on";
  static constexpr const char* kClosed = "UIShipBuyButton: the fleet is full or this level's purchase is spent, nothing bought";

  int cost = 0;  // coins per ship
  engine::Ref<engine::Text> costLabel;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> adBtn;  // shown when the balance was below cost at set-up
  engine::Ref<engine::SceneObject> priceTag;  // the price and its coin: shown exactly when adBtn is not
  bool disableOnPress = false;              // one purchase per level position
  engine::Event<bool> onClicked;            // every press: whether coins were paid

  bool Interactable() const;
  void SetInteractable(bool value);
  void SetHeld(bool value);
  bool Held() const { return held; }
  // Whether a press would buy now: not held, the fleet below the cap and, with
  // disableOnPress, nothing bought at this level position yet.
  bool PurchaseAllowed() const;

  // The press.
  void HandleBuy();
  // Buys and places one ship when result is true.
  void CompletePurchase(bool result);

  // The per-level flag (owned by the preference registry); null before OnInit.
  Zarn::HandyPrefs::PrefsBool* IsClicked() const { return isClicked.Get(); }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void OnFleetChanged(const std::string& key, const std::string& value);
  int ShipsCount() const;

  engine::Ref<Zarn::HandyPrefs::PrefsString> playerShips;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<Zarn::HandyPrefs::PrefsBool> isClicked;
  bool held = false;
};
