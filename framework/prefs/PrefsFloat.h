#pragma once
// A 32-bit float kept as a store float (0 when the key holds none).

#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsFloat final : public BasePrefsValue<float, PrefsFloat> {
 protected:
  float ValueGetter() override;
  float ValueSetter(const float& newValue) override;
};

}  // namespace Zarn::HandyPrefs
