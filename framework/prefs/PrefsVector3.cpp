/*
 * Stores a vector as three joined numbers and rebuilds it from them.
 */
#include "framework/prefs/PrefsVector3.h"

#include <string>

namespace Zarn::HandyPrefs {

engine::Vector3 PrefsVector3::ValueGetter() {
  std::string text = Store().GetString(Name(), "");
  // Only an empty text gives zero without a report; "1.5_-2" has two parts, so it goes to
  // ReportUnreadable.
  if (text.empty()) return engine::Vector3::Zero();
  float c[3];
  if (!PrefsText::SplitComponents(text, c, 3)) return ReportUnreadable();
  return {c[0], c[1], c[2]};
}

engine::Vector3 PrefsVector3::ValueSetter(const engine::Vector3& newValue) {
  const float c[3] = {newValue.x, newValue.y, newValue.z};
  Store().SetString(Name(), PrefsText::JoinComponents(c, 3));
  return newValue;
}

}  // namespace Zarn::HandyPrefs
