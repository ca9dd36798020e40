/*
 * Mirrors the shared balance into a label through a change handler that is attached at creation
 * and removed at destruction.
 */
#include "game/meta/UICurrency.h"

#include "game/meta/MonetizationSettings.h"

using Zarn::HandyPrefs::PrefsInt;

void UICurrency::OnCreate() {
  currency = PrefsInt::Create(MonetizationSettings::CurrencyKey, 0);
  PrefsInt* balance = currency.Get();
  if (!balance) return;
  balance->OnValueChanged.Add(this, &UICurrency::OnCurrencyChanged);
  // The handler reports only later changes, so the current balance is written once here.
  Show(balance->Value());
}

void UICurrency::OnDestroy() {
  if (PrefsInt* balance = currency.Get()) balance->OnValueChanged.Remove(this, &UICurrency::OnCurrencyChanged);
}

void UICurrency::OnCurrencyChanged(const std::string&, const std::int32_t& value) { Show(value); }

void UICurrency::Show(std::int32_t value) {
  if (engine::Text* text = label.Get()) text->text = std::to_string(value);
}
