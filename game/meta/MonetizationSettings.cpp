#include "game/meta/MonetizationSettings.h"

#include <cstdlib>
#include <limits>

#include "engine/assets/ContentReader.h"

using Zarn::HandyPrefs::PrefsInt;

PrefsInt* MonetizationSettings::CurrencyPrefs() {
  if (!currency) currency = PrefsInt::Create(CurrencyKey, 0);
  return currency.Get();
}

int MonetizationSettings::Currency() {
  PrefsInt* balance = CurrencyPrefs();
  return balance ? balance->Value() : 0;
}

bool MonetizationSettings::Transaction(int value) {
  PrefsInt* balance = CurrencyPrefs();
  if (!balance) return false;
  const std::int64_t current = balance->Value();
  if (value <= 0 && current < -static_cast<std::int64_t>(value)) return false;
  const std::int64_t next = current + value;
  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  balance->SetValue(static_cast<std::int32_t>(next > largest ? largest : next));
  return true;
}

void MonetizationSettings::Read(engine::ContentReader& reader) {
  reader.Read("currencyPerHealth", currencyPerHealth);
}
