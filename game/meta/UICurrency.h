#pragma once
// UICurrency: a label showing the coin balance ("CURRENCY") as a decimal number, following
// every change of the shared balance value from creation until destruction.
//
// `label` is set by the screen before the component is created.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/prefs/PrefsInt.h"

class UICurrency : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCurrencyChanged(const std::string& key, const std::int32_t& value);
  void Show(std::int32_t value);

  engine::Ref<Zarn::HandyPrefs::PrefsInt> currency;
};
