/*
 * Passes the float straight to and from the store, with no text form between.
 */
#include "framework/prefs/PrefsFloat.h"

namespace Zarn::HandyPrefs {

float PrefsFloat::ValueGetter() { return Store().GetFloat(Name(), 0.0f); }

float PrefsFloat::ValueSetter(const float& newValue) {
  Store().SetFloat(Name(), newValue);
  return newValue;
}

}  // namespace Zarn::HandyPrefs
