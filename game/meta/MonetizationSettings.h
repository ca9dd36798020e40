#pragma once
// MonetizationSettings: the coin balance and the coin rules (a settings-asset singleton with
// the default options, so it must be authored).
//   {"type": "MonetizationSettings", "name": "MonetizationSettings", "currencyPerHealth": 1,
//    "shipCost": 60, "oneShipPerLevel": true, "scrapRefund": 0.5,
//    "rewardWheel": {"range": [-60, 60], "swingSeconds": 0.9, "bonusDelay": 1.2,
//                    "zones": [{"from": -60, "to": -20, "multiplier": 2}, ...]}}
//
// The balance is the shared preference value "CURRENCY" (default 0), made on first use; every
// holder of that key (UICurrency) sees the same object and its change notification.
//
// The shop's buy button charges shipCost coins for a ship (oneShipPerLevel: one purchase per
// level). Scrapping a ship of d decks pays back scrapRefund (0..1) of the coins its one-deck
// ships cost, 2^(d - 1) x shipCost, rounded down (ScrapRefund). The win screen's reward wheel (UIRulette) swings between range.x (rest)
// and range.y, swingSeconds game seconds a leg; its zones (degrees about z, both ends
// inclusive, the earlier zone taking a shared end) must cover the whole swing, and a
// multiplier is a whole number of 1 or more. bonusDelay real seconds pass between a bonus
// payout and the next level.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/prefs/PrefsInt.h"
#include "framework/singletons/ScriptableSingleton.h"

class MonetizationSettings : public Zarn::OrrinSingleton::ScriptableSingleton<MonetizationSettings> {
 public:
  static constexpr const char* CurrencyKey = "CURRENCY";

  // The balance value (owned by the preference registry); null when no registry can be had.
  Zarn::HandyPrefs::PrefsInt* CurrencyPrefs();
  int Currency();
  int CurrencyPerHealth() const { return currencyPerHealth; }

  // A negative value pays, a positive one credits. A payment above the balance changes
  // nothing and gives false; anything else adds the value and gives true. A credit that would
  // pass the largest balance stops there.
  bool Transaction(int value);

  void Read(engine::ContentReader& reader) override;
  void Validate(engine::ContentProblems& problems) const override;

  int currencyPerHealth = 1;  // coins per point of health
  int shipCost = 60;          // coins per bought ship
  bool oneShipPerLevel = true;
  float scrapRefund = 0.5f;   // share of a scrapped ship's worth paid back

  // Coins paid back for scrapping a ship of `decks` decks (0 for none).
  int ScrapRefund(int decks) const;

  // The reward wheel.
  engine::Vector2 wheelRange{-60.0f, 60.0f};   // degrees about z: x rest, y far
  std::vector<engine::Vector3> wheelZones{     // (from, to, multiplier)
      {-60.0f, -25.0f, 2.0f}, {-25.0f, -8.0f, 3.0f}, {-8.0f, 8.0f, 5.0f}, {8.0f, 25.0f, 3.0f}, {25.0f, 60.0f, 2.0f}};
  float wheelSwingSeconds = 0.9f;              // game seconds per leg
  float wheelBonusDelay = 1.2f;                // real seconds

 private:
  void ReadWheel(engine::ContentReader& reader);
  // The first swing angle no zone holds, when there is one.
  bool FindUncoveredAngle(float& angle) const;

  engine::Ref<Zarn::HandyPrefs::PrefsInt> currency;
};
