#pragma once
// Non-template pieces shared by both singleton bases: the options of OrrinSingletonSettings
// (read through functions so the bases need not include the settings type) and the fixed
// log texts.

#include <string>

namespace Zarn::OrrinSingleton::Support {

const std::string& DefaultCreationPath();
bool AutoCreationScriptable();
bool Persistent();
bool AutoCreationBehaviour();

void LogMoreThanOne(const std::string& typeName, const std::string& mainName, bool othersDestroyed);
void LogCreatedAutomatically(const std::string& typeName);
void LogNotFound(const std::string& typeName);

}  // namespace Zarn::OrrinSingleton::Support
