#pragma once
// A rotation kept as a store string, x, y, z and w joined by "_". An empty string reads as
// the identity; a text whose first four parts are not numbers reads as the default (error
// logged); parts after the fourth are ignored.

#include "engine/core/Quaternion.h"
#include "framework/prefs/BasePrefsValue.h"

namespace Zarn::HandyPrefs {

class PrefsQuaternion final : public BasePrefsValue<engine::Quaternion, PrefsQuaternion> {
 protected:
  engine::Quaternion ValueGetter() override;
  engine::Quaternion ValueSetter(const engine::Quaternion& newValue) override;
};

}  // namespace Zarn::HandyPrefs
