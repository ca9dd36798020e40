/*
 * Moves the integer between the base class and the store without conversion or range check.
 */
#include "framework/prefs/PrefsInt.h"

namespace Zarn::HandyPrefs {

std::int32_t PrefsInt::ValueGetter() { return Store().GetInt(Name(), 0); }

std::int32_t PrefsInt::ValueSetter(const std::int32_t& newValue) {
  Store().SetInt(Name(), newValue);
  return newValue;
}

}  // namespace Zarn::HandyPrefs
