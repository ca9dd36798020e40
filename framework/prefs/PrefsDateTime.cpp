/*
 * Converts a date-time to and from the decimal text of its binary form.
 */
#include "framework/prefs/PrefsDateTime.h"

#include <cstdint>
#include <string>

namespace Zarn::HandyPrefs {

DateTime PrefsDateTime::ValueGetter() {
  std::int64_t binary = 0;
  DateTime decoded;
  // An empty text already fails ParseInt64, and FromBinary runs only on a number that parsed.
  if (!PrefsText::ParseInt64(Store().GetString(Name(), ""), binary) || !DateTime::FromBinary(binary, decoded)) {
    return ReportUnreadable();
  }
  return decoded;
}

DateTime PrefsDateTime::ValueSetter(const DateTime& newValue) {
  Store().SetString(Name(), std::to_string(newValue.ToBinary()));
  return newValue;
}

}  // namespace Zarn::HandyPrefs
