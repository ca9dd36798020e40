#pragma once
// A date-time kept as a store string: the decimal text of DateTime::ToBinary(). A text that
// is no such number, or a binary form that decodes to no date-time, reads as the default.

#include "framework/prefs/DateTime.h"
#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsDateTime final : public BasePrefsValue<DateTime, PrefsDateTime> {
 protected:
  DateTime ValueGetter() override;
  DateTime ValueSetter(const DateTime& newValue) override;
};

}  // namespace Zarn::HandyPrefs
