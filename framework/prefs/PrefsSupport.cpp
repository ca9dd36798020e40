/*
 * Builds the error lines for stored text that cannot be decoded and for untyped objects of the
 * wrong type.
 */
#include "framework/prefs/PrefsSupport.h"

#include "engine/core/Log.h"

namespace Zarn::HandyPrefs::Support {

// Only logs; supplying the default is left to the caller.
void LogUnreadable(const std::string& name, const std::string& typeName) {
  engine::Log::Error(name + " value stored text is not a " + typeName + ", the default is used!");
}

void LogWrongObject(const std::string& name, const std::string& typeName) {
  engine::Log::Error(name + " value of " + typeName + " cannot be set from an object of another type!");
}

}  // namespace Zarn::HandyPrefs::Support
