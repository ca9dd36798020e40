#pragma once
// A string kept as a store string ("" when the key holds none, and the default when none is given).

#include <string>

#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsString final : public BasePrefsValue<std::string, PrefsString> {
 protected:
  std::string ValueGetter() override;
  std::string ValueSetter(const std::string& newValue) override;
};

}  // namespace Zarn::HandyPrefs
