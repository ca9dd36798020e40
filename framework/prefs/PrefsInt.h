#pragma once
// A 32-bit integer kept as a store integer (0 when the key holds none).

#include <cstdint>

#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsInt final : public BasePrefsValue<std::int32_t, PrefsInt> {
 protected:
  std::int32_t ValueGetter() override;
  std::int32_t ValueSetter(const std::int32_t& newValue) override;
};

}  // namespace Zarn::HandyPrefs
