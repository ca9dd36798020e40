#pragma once
// A vector kept as a store string, x, y and z joined by "_" ("1.5_-2_0"). An empty string
// reads as the zero vector; a text whose first three parts are not numbers reads as the
// default (error logged); parts after the third are ignored.

#include "engine/core/Vector3.h"
#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsVector3 final : public BasePrefsValue<engine::Vector3, PrefsVector3> {
 protected:
  engine::Vector3 ValueGetter() override;
  engine::Vector3 ValueSetter(const engine::Vector3& newValue) override;
};

}  // namespace Zarn::HandyPrefs
