/*
 * Holds the skin offers and answers whether one is owned or worn, and sells them for coins.
 * Ownership is one preference string of names, split anew for each query and rewritten whole on a
 * purchase, so no second copy has to be kept in step. Buy takes the coins through
 * MonetizationSettings before it records the name, and IsWorn compares the offer with PlayerSkin's
 * choice or the standard skin.
 */
#include "game/meta/SkinShop.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"
#include "framework/prefs/PrefsString.h"
#include "game/meta/MonetizationSettings.h"
#include "game/records/GameSettings.h"
#include "game/records/PlayerSkinData.h"
#include "game/ships/PlayerSkin.h"

using Zarn::HandyPrefs::PrefsString;

namespace {

constexpr char kSeparator = '$';

PrefsString* OwnedValue() { return PrefsString::Create(SkinShop::OwnedKey, ""); }

}  // namespace

const SkinShop* SkinShop::Find() { return engine::AssetDatabase::Find<SkinShop>(AssetName); }

std::vector<std::string> SkinShop::OwnedNames() {
  std::vector<std::string> names;
  PrefsString* value = OwnedValue();
  const std::string owned = value ? value->Value() : std::string{};
  std::size_t start = 0;
  while (start < owned.size()) {
    std::size_t end = owned.find(kSeparator, start);
    if (end == std::string::npos) end = owned.size();
    // Empty parts are skipped: "Blue$$Red" gives Blue and Red, and an empty string gives no names.
    if (end > start) names.push_back(owned.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool SkinShop::IsOwned(const SkinOffer& offer) {
  // A free offer is owned without being stored, so giving it a price later makes it unowned until
  // it is bought.
  if (offer.price <= 0) return true;
  const std::vector<std::string> names = OwnedNames();
  return std::find(names.begin(), names.end(), offer.skin) != names.end();
}

bool SkinShop::IsWorn(const SkinOffer& offer) {
  const std::string worn = PlayerSkin::WornName();
  if (!worn.empty()) return worn == offer.skin;
  // Nothing chosen yet: the side wears the game's own colours.
  GameSettings* settings = GameSettings::Instance();
  const PlayerSkinData* standard = settings ? settings->HumanSkin() : nullptr;
  // Without settings or a standard skin record, no offer counts as worn.
  return standard && standard->Name() == offer.skin;
}

bool SkinShop::Buy(const SkinOffer& offer) {
  // Tested before the payment, so buying an owned skin again costs nothing.
  if (IsOwned(offer)) return true;
  MonetizationSettings* coins = MonetizationSettings::Instance();
  // The price is above 0 here, since IsOwned has accepted the others, so the negated value is a
  // real payment. A refused one leaves the names untouched.
  if (!coins || !coins->Transaction(-offer.price)) return false;
  std::vector<std::string> names = OwnedNames();
  names.push_back(offer.skin);
  std::string owned;
  // The separator goes in only once something precedes it: Blue and Red become "Blue$Red".
  for (const std::string& name : names) owned += (owned.empty() ? "" : std::string(1, kSeparator)) + name;
  if (PrefsString* value = OwnedValue()) value->SetValue(owned);
  return true;
}

void SkinShop::Read(engine::ContentReader& reader) {
  reader.ReadObjects("offers", [this](engine::ContentReader& r, std::size_t) {
    SkinOffer offer;
    r.ReadReference("skin", offer.skin, "PlayerSkinData");
    r.Read("price", offer.price, 0, 1000000);
    r.Read("label", offer.label);
    std::vector<float> color;
    r.Read("color", color, 0.0f, 1.0f);
    // Any other length keeps the default white; an empty list does so without a problem being
    // reported.
    if (color.size() == 4) {
      offer.color = {color[0], color[1], color[2], color[3]};
    } else if (!color.empty()) {
      r.Problem("color", "a colour is four numbers: red, green, blue, opacity");
    }
    if (offer.label.empty()) offer.label = offer.skin;
    offers.push_back(offer);
    r.Finish();
  });
}

void SkinShop::Validate(engine::ContentProblems& problems) const {
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // OwnedNames would split such a name, "Sea$Blue" into Sea and Blue, and the bought skin would
    // never be found as owned.
    if (offers[i].skin.find(kSeparator) != std::string::npos) {
      problems.Add(SourcePath(), "/offers/" + std::to_string(i) + "/skin", "a skin name must not hold '$'");
    }
  }
}
