/*
 * Hands strings over unchanged, so a stored empty string and a missing key read alike.
 */
#include "framework/prefs/PrefsString.h"

namespace Zarn::HandyPrefs {

std::string PrefsString::ValueGetter() { return Store().GetString(Name(), ""); }

std::string PrefsString::ValueSetter(const std::string& newValue) {
  Store().SetString(Name(), newValue);
  return newValue;
}

}  // namespace Zarn::HandyPrefs
