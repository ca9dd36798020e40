#pragma once
// UISkinButton: the fleet shop's colour offers (SkinShop). The button shows one offer, its
// swatch in the offer's colour and a label: ownedText + the name for an owned colour, the
// name and the price for one to buy, wornText + the name for the one worn; the next button
// moves to the following offer (and round). A press on an owned colour wears it; on one to
// buy it first asks (confirmText + the price), and a second press pays and wears it. The
// button is not interactable on the colour worn and on one the balance cannot pay; without
// authored offers the control hides itself. It follows the coin balance ("CURRENCY").
//
// Wearing writes PlayerSkin's key and dresses the human side's ships at once
// (PlayerEntity::SetSkin); the next levels start in it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PrefsInt.h"
#include "game/battle/SharedBehaviour.h"

struct SkinOffer;

class UISkinButton : public SharedBehaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> swatch;
  std::string ownedText = "Wear ";
  std::string wornText = "Worn: ";
  std::string confirmText = "Pay ";

  std::size_t OfferIndex() const { return index; }
  bool Confirming() const { return confirming; }
  void HandlePress();
  void ShowNext();

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void OnBalanceChanged(const std::string& key, const int& value);
  const SkinOffer* Offer() const;
  void Wear(const SkinOffer& offer);
  void Refresh();

  engine::Ref<Zarn::HandyPrefs::PrefsInt> balance;
  std::size_t index = 0;
  bool confirming = false;
};
