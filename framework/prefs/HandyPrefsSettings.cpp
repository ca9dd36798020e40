/*
 * Fills the save policy from its authored asset and answers which policy is in force.
 */
#include "framework/prefs/HandyPrefsSettings.h"

#include "engine/assets/ContentReader.h"

namespace Zarn::HandyPrefs {

void HandyPrefsSettings::Read(engine::ContentReader& reader) {
  reader.ReadEnum("saveType", saveType, SaveTypeNames());
}

ESaveType CurrentSaveType() {
  const HandyPrefsSettings* settings = HandyPrefsSettings::Instance();
  // Without a settings instance the answer equals the field's own default.
  return settings ? settings->SaveType() : ESaveType::OnClose;
}

}  // namespace Zarn::HandyPrefs
