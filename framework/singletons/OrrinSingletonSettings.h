#pragma once
// Default singleton options for types without a declaration. An authored asset of this
// type in the content folder overrides the field defaults below.

#include <string>

#include "framework/singletons/ScriptableSingleton.h"

namespace Zarn::OrrinSingleton {

class OrrinSingletonSettings : public ScriptableSingleton<OrrinSingletonSettings> {
 public:
  static constexpr ScriptableSingletonAttribute singletonDeclaration{true, "Zarn/Shared/Resources/"};

  const std::string& DefaultCreationPath() const { return defaultCreationPath; }
  bool AutoCreationScriptable() const { return autoCreationScriptable; }
  bool Persistent() const { return persistent; }
  bool AutoCreationBehaviour() const { return autoCreationBehaviour; }

  void Read(engine::ContentReader& reader) override;

  std::string defaultCreationPath = "Resources/";
  bool autoCreationScriptable = false;
  bool persistent = true;
  bool autoCreationBehaviour = false;
};

}  // namespace Zarn::OrrinSingleton
