#pragma once
// A flag kept as a store integer: 1 for true, 0 for false. Reads true exactly when the
// stored integer is 1 (2, -1 or a key of another kind read false).

#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsBool final : public BasePrefsValue<bool, PrefsBool> {
 protected:
  bool ValueGetter() override;
  bool ValueSetter(const bool& newValue) override;
};

}  // namespace Zarn::HandyPrefs
