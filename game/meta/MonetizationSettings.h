#pragma once
// MonetizationSettings: the coin balance and the coin rules (a settings-asset singleton with
// the default options, so it must be authored).
//   {"type": "MonetizationSettings", "name": "MonetizationSettings", "currencyPerHealth": 1}
//
// The balance is the shared preference value "CURRENCY" (default 0), made on first use; every
// holder of that key (UICurrency) sees the same object and its change notification.

#include <cstdint>

#include "engine/core/Ref.h"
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

  int currencyPerHealth = 1;  // coins per point of health

 private:
  engine::Ref<Zarn::HandyPrefs::PrefsInt> currency;
};
