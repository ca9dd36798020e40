#pragma once
// The save policy of the whole game. An authored asset of this type ("saveType": "OnClose",
// "Instant" or "ByMethod") chooses it; without one an in-memory instance uses OnClose.
// Values read the policy at every write, so a change takes effect with the next write.

#include "framework/prefs/ESaveType.h"
#include "framework/singletons/ScriptableSingleton.h"

namespace Zarn::HandyPrefs {

class HandyPrefsSettings : public OrrinSingleton::ScriptableSingleton<HandyPrefsSettings> {
 public:
  static constexpr OrrinSingleton::ScriptableSingletonAttribute singletonDeclaration{true, "Zarn/Shared/Resources/"};

  ESaveType SaveType() const { return saveType; }

  void Read(engine::ContentReader& reader) override;

  ESaveType saveType = ESaveType::OnClose;
};

// The policy in force now; OnClose if the settings asset could not be had.
ESaveType CurrentSaveType();

}  // namespace Zarn::HandyPrefs
