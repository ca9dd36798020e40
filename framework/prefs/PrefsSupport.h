#pragma once
// Non-template pieces of BasePrefsValue: the fixed log texts.

#include <string>

namespace Zarn::HandyPrefs::Support {

// The stored text of `name` is no value of `typeName`; the read keeps the default.
void LogUnreadable(const std::string& name, const std::string& typeName);
// SetValue(PrefsObject) got an object that does not hold the value type.
void LogWrongObject(const std::string& name, const std::string& typeName);

}  // namespace Zarn::HandyPrefs::Support
