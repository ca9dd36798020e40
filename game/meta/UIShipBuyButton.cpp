#include "game/meta/UIShipBuyButton.h"

#include <memory>

#include "engine/core/Function.h"
#include "engine/core/Log.h"
#include "framework/events/EventisOrrinExtension.h"
#include "framework/loader/LoaderSettings.h"
#include "game/battle/DefaultRules.h"
#include "game/records/EventsGame.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/FleetRecord.h"
#include "game/meta/MonetizationSettings.h"
#include "game/ships/PlayerData.h"
#include "game/ships/RandomShipPlacer.h"
#include "game/ships/ShipsManager.h"

using Zarn::HandyPrefs::PrefsBool;
using Zarn::HandyPrefs::PrefsString;

namespace {

int Balance() {
  MonetizationSettings* coins = MonetizationSettings::Instance();
  return coins ? coins->Currency() : 0;
}

// The level number the player has reached ("CUR_LVL"), so every level has its own flag. It is
// the number the flag's key always had below the catalogue's main level count, where the
// clamped position equals it: the flags an older build wrote there keep their levels.
std::string ClickedKey() {
  auto* catalogue = Core::Data::Config::LoaderSettings::Instance();
  return std::string(UIShipBuyButton::ClickedKeyPrefix) + std::to_string(catalogue ? catalogue->CurrentLevel() : 0);
}

}  // namespace

bool UIShipBuyButton::Interactable() const {
  engine::Button* widget = button.Get();
  return widget && widget->interactable;
}

// The alpha follows Interactable() rather than the argument, so without a button widget the group
// stays transparent even for true.
void UIShipBuyButton::SetInteractable(bool value) {
  if (engine::Button* widget = button.Get()) widget->interactable = value;
  if (engine::CanvasGroup* fade = group.Get()) fade->alpha = Interactable() ? 1.0f : 0.0f;
}

void UIShipBuyButton::SetHeld(bool value) {
  held = value;
  SetInteractable(PurchaseAllowed());
}

void UIShipBuyButton::OnInit() {
  group = GetSceneObject().GetComponent<engine::CanvasGroup>();
  playerShips = FleetRecord::Value();
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Add(this, &UIShipBuyButton::OnFleetChanged);
  isClicked = PrefsBool::Create(ClickedKey(), false);
  if (engine::Text* label = costLabel.Get()) label->text = std::to_string(cost);
  SetInteractable(PurchaseAllowed());
  const bool fromAdvertisement = Balance() < cost;
  if (engine::SceneObject* marker = adBtn.Get()) marker->SetActive(fromAdvertisement);
  if (engine::SceneObject* price = priceTag.Get()) price->SetActive(!fromAdvertisement);
  engine::Ref<UIShipBuyButton> self(this);
  if (engine::Button* widget = button.Get()) widget->onClick.Add([self] {
      if (UIShipBuyButton* buy = self.Get()) buy->HandleBuy();
    });
}

void UIShipBuyButton::OnDestroy() {
  if (PrefsString* fleet = playerShips.Get()) fleet->OnValueChanged.Remove(this, &UIShipBuyButton::OnFleetChanged);
}

void UIShipBuyButton::OnFleetChanged(const std::string&, const std::string&) { SetInteractable(PurchaseAllowed()); }

bool UIShipBuyButton::PurchaseAllowed() const {
  PrefsBool* clicked = isClicked.Get();
  const bool spent = disableOnPress && clicked && clicked->Value();
  return !held && !spent && ShipsCount() < FleetCap;
}

int UIShipBuyButton::ShipsCount() const {
  PlayerData* fleet = FleetRecord::Find();
  return fleet ? fleet->ShipsCount() : 0;
}

void UIShipBuyButton::HandleBuy() {
  // Only a call from code reaches here while the button is closed; it must not charge.
  if (!PurchaseAllowed()) {
    engine::Log::Warning(kClosed);
    return;
  }
  MonetizationSettings* coins = MonetizationSettings::Instance();
  // The amount is negative because this is a charge. Without monetization settings nothing is paid
  // and the press takes the advertisement path.
  const bool paid = coins && coins->Transaction(-cost);
  if (paid) {
    CompletePurchase(true);
  } else {
    engine::Ref<UIShipBuyButton> self(this);
    engine::Function<void(bool)> completion = [self](bool result) {
      if (UIShipBuyButton* buy = self.Get()) buy->CompletePurchase(result);
    };
    EventisOrrinExtension::OnEvent(this, EventsGame::OnCallReward, completion);
  }
  // On the paid path listeners run after CompletePurchase. False means that no coins were taken,
  // not that no ship will come: the advertisement may still bring one.
  if (!onClicked.Empty()) onClicked.Invoke(paid);
}

void UIShipBuyButton::CompletePurchase(bool result) {
  if (!result) return;
  // A completion that arrives after the button closed (a second advertisement started
  // before the first one paid) buys nothing: the cap and the one-purchase rule hold.
  if (!PurchaseAllowed()) {
    engine::Log::Warning(kClosed);
    return;
  }
  PlayerData* fleet = FleetRecord::Find();
  ShipsManager* catalogue = ShipsManager::Instance();
  PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr;
  DefaultRules* rules = sharedData ? sharedData->GameRules() : nullptr;
  if (!fleet || !catalogue || !human || !rules) {
    engine::Log::Error(kNoSide);
    return;
  }
  const std::string shipID = catalogue->GetRandomShip(1);
  fleet->AddShip(shipID);
  auto placer = std::make_unique<RandomShipPlacer>(rules->SpotValidator());
  human->AddShips(placer->PlaceShips(human->Field(), std::vector<std::string>{shipID}));
  if (PrefsBool* clicked = isClicked.Get()) clicked->SetValue(true);
  SetInteractable(PurchaseAllowed());
}
