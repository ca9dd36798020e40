#pragma once
// SkinShop: the side colours the player can buy with coins and wear, and which of them the
// player owns. Authored as content/Game/SkinShop.json:
//   {"type": "SkinShop", "name": "SkinShop",
//    "offers": [{"skin": "Blue", "price": 0, "label": "Blue", "color": [0.16, 0.36, 0.78, 1]}, ...]}
// Each offer names a PlayerSkinData record, its price in coins (0: owned from the start), the
// name shown and the colour of its swatch. The owned names are kept under the preference key
// "OWNED_SKINS", joined by '$'; the worn one is PlayerSkin's.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Color.h"

struct SkinOffer {
  std::string skin;
  int price = 0;
  std::string label;
  engine::Color color = engine::Color::White();
};

class SkinShop : public engine::Asset {
 public:
  static constexpr const char* AssetName = "SkinShop";
  static constexpr const char* OwnedKey = "OWNED_SKINS";

  // The authored shop; null when the content has none.
  static const SkinShop* Find();

  const std::vector<SkinOffer>& Offers() const { return offers; }

  static bool IsOwned(const SkinOffer& offer);
  static bool IsWorn(const SkinOffer& offer);
  // Pays the price (false, nothing changed, when the balance is short), then owns the skin.
  static bool Buy(const SkinOffer& offer);

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

 private:
  static std::vector<std::string> OwnedNames();

  std::vector<SkinOffer> offers;
};
