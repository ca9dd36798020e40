/*
 * Drives a one-at-a-time colour picker from two pieces of state, an offer index and a confirming
 * flag; what is owned or worn is asked of SkinShop at each use. A press goes through HandlePress
 * to Wear, with a purchase first if the colour is not owned. Presses that change something, the
 * next button and balance changes lead to Refresh, which redraws button, swatch and label from
 * that state.
 */
#include "game/meta/UISkinButton.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "game/battle/PlayerEntity.h"
#include "game/battle/SharedData.h"
#include "game/meta/MonetizationSettings.h"
#include "game/meta/SkinShop.h"
#include "game/records/PlayerSkinData.h"
#include "game/ships/PlayerSkin.h"

void UISkinButton::OnInit() {
  const SkinShop* shop = SkinShop::Find();
  if (!shop || shop->Offers().empty()) {
    GetSceneObject().SetActive(false);
    return;
  }
  // The first offer shown is the one after the colour worn.
  for (std::size_t i = 0; i < shop->Offers().size(); ++i) {
    // The remainder wraps past the end: with 3 offers and the last one worn, (2 + 1) % 3 shows
    // offer 0. If none is worn, index stays 0.
    if (SkinShop::IsWorn(shop->Offers()[i])) index = (i + 1) % shop->Offers().size();
  }
  // The click handlers hold a Ref, which reads null once this control is destroyed, so a later
  // click does nothing.
  engine::Ref<UISkinButton> self(this);
  if (engine::Button* widget = button.Get()) widget->onClick.Add([self] {
      if (UISkinButton* skins = self.Get()) skins->HandlePress();
    });
  if (engine::Button* widget = nextButton.Get()) widget->onClick.Add([self] {
      if (UISkinButton* skins = self.Get()) skins->ShowNext();
    });
  // A purchase or a scrap meanwhile may make the offer affordable, or no longer.
  if (MonetizationSettings* coins = MonetizationSettings::Instance()) balance = coins->CurrencyPrefs();
  if (Zarn::HandyPrefs::PrefsInt* value = balance.Get()) value->OnValueChanged.Add(this, &UISkinButton::OnBalanceChanged);
  Refresh();
}

void UISkinButton::OnDestroy() {
  // This listener is registered with a plain this pointer, unlike the click handlers, so it must
  // be removed here.
  if (Zarn::HandyPrefs::PrefsInt* value = balance.Get()) value->OnValueChanged.Remove(this, &UISkinButton::OnBalanceChanged);
}

void UISkinButton::OnBalanceChanged(const std::string&, const int&) { Refresh(); }

const SkinOffer* UISkinButton::Offer() const {
  const SkinShop* shop = SkinShop::Find();
  if (!shop || shop->Offers().empty()) return nullptr;
  return &shop->Offers()[index % shop->Offers().size()];
}

void UISkinButton::ShowNext() {
  const SkinShop* shop = SkinShop::Find();
  if (!shop || shop->Offers().empty()) return;
  index = (index + 1) % shop->Offers().size();
  // The question belonged to the previous offer; kept, it would let a single press buy the next
  // one.
  confirming = false;
  Refresh();
}

void UISkinButton::HandlePress() {
  const SkinOffer* offer = Offer();
  if (!offer || SkinShop::IsWorn(*offer)) return;
  if (!SkinShop::IsOwned(*offer)) {
    if (!confirming) {
      confirming = true;
      Refresh();
      return;
    }
    // Cleared before Buy, so that a refresh during the purchase or after a refusal shows no
    // question.
    confirming = false;
    if (!SkinShop::Buy(*offer)) {
      Refresh();
      return;
    }
  }
  Wear(*offer);
}

void UISkinButton::Wear(const SkinOffer& offer) {
  PlayerSkin::Wear(offer.skin);
  const PlayerSkinData* skin = PlayerSkin::Worn();
  if (PlayerEntity* human = sharedData ? sharedData->HumanPlayer() : nullptr) human->SetSkin(skin);
  Refresh();
}

void UISkinButton::Refresh() {
  const SkinOffer* offer = Offer();
  if (!offer) return;
  const bool worn = SkinShop::IsWorn(*offer);
  const bool owned = SkinShop::IsOwned(*offer);
  MonetizationSettings* coins = MonetizationSettings::Instance();
  // An owned colour costs nothing to wear, so the balance counts only for one still to buy.
  const bool affordable = owned || (coins && coins->Currency() >= offer->price);
  if (engine::Button* widget = button.Get()) widget->interactable = !worn && affordable;
  if (engine::Image* image = swatch.Get()) image->color = offer->color;
  engine::Text* text = label.Get();
  if (!text) return;
  if (worn) {
    text->text = wornText + offer->label;
  } else if (owned) {
    text->text = ownedText + offer->label;
  } else if (confirming) {
    text->text = confirmText + std::to_string(offer->price);
  } else {
    text->text = offer->label + " " + std::to_string(offer->price);
  }
}
