/*
 * Stores a rotation as four joined numbers and rebuilds it from them.
 */
#include "framework/prefs/PrefsQuaternion.h"

#include <string>

namespace Zarn::HandyPrefs {

engine::Quaternion PrefsQuaternion::ValueGetter() {
  std::string text = Store().GetString(Name(), "");
  // Tested before splitting, because an empty text would fail there and be reported as unreadable.
  if (text.empty()) return engine::Quaternion::Identity();
  float c[4];
  if (!PrefsText::SplitComponents(text, c, 4)) return ReportUnreadable();
  // Must keep the order of the array in ValueSetter.
  return {c[0], c[1], c[2], c[3]};
}

engine::Quaternion PrefsQuaternion::ValueSetter(const engine::Quaternion& newValue) {
  const float c[4] = {newValue.x, newValue.y, newValue.z, newValue.w};
  Store().SetString(Name(), PrefsText::JoinComponents(c, 4));
  return newValue;
}

}  // namespace Zarn::HandyPrefs
