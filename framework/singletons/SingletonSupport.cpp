/*
 * Gives both singleton bases their fallback options and their log lines. Each option getter goes
 * through Settings(), so asking for one can load or create the settings singleton. This does not
 * loop back, because OrrinSingletonSettings has its own declaration with a non-null path and so
 * takes no option from here.
 */
#include "framework/singletons/SingletonSupport.h"

#include "engine/core/Log.h"
#include "framework/singletons/OrrinSingletonSettings.h"

namespace Zarn::OrrinSingleton::Support {

namespace {

// An absent settings asset cannot happen (the type creates itself on demand), but a
// default-constructed one keeps the bases safe if it ever did.
const OrrinSingletonSettings& Settings() {
  static const OrrinSingletonSettings* fallback = nullptr;
  // Asked again on every call, so the fallback serves only while Instance() returns null.
  if (OrrinSingletonSettings* s = OrrinSingletonSettings::Instance()) return *s;
  // Made once and kept, so the reference DefaultCreationPath() returns stays valid.
  if (!fallback) fallback = new OrrinSingletonSettings();
  return *fallback;
}

}  // namespace

const std::string& DefaultCreationPath() { return Settings().DefaultCreationPath(); }
bool AutoCreationScriptable() { return Settings().AutoCreationScriptable(); }
bool Persistent() { return Settings().Persistent(); }
bool AutoCreationBehaviour() { return Settings().AutoCreationBehaviour(); }

void LogMoreThanOne(const std::string& typeName, const std::string& mainName, bool othersDestroyed) {
  std::string text = "Orrin Singleton: More then 1 instance of " + typeName + " found! " + mainName +
                     " will be using as main instance" + (othersDestroyed ? ", other are destroyed." : ".");
  engine::Log::Warning(text);
}

void LogCreatedAutomatically(const std::string& typeName) {
  engine::Log::Warning("Orrin Singleton: Instance of " + typeName + " didnt found, instance created automatically!");
}

// An error rather than a warning, since no instance is created in this case.
void LogNotFound(const std::string& typeName) {
  engine::Log::Error("Orrin Singleton: Instance of " + typeName + " didnt found!");
}

}  // namespace Zarn::OrrinSingleton::Support
