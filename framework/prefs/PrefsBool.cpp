/*
 * Maps a flag to a store integer and back.
 */
#include "framework/prefs/PrefsBool.h"

namespace Zarn::HandyPrefs {

// A missing key yields 0, hence false.
bool PrefsBool::ValueGetter() { return Store().GetInt(Name(), 0) == 1; }

bool PrefsBool::ValueSetter(const bool& newValue) {
  Store().SetInt(Name(), newValue ? 1 : 0);
  return newValue;
}

}  // namespace Zarn::HandyPrefs
