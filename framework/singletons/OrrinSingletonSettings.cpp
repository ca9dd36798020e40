/*
 * Loads the fallback singleton options from their authored asset.
 */
#include "framework/singletons/OrrinSingletonSettings.h"

#include "engine/assets/ContentReader.h"

namespace Zarn::OrrinSingleton {

// The keys are part of the asset format: after a rename here, assets with the old key no longer
// set that field.
void OrrinSingletonSettings::Read(engine::ContentReader& reader) {
  reader.Read("defaultCreationPath", defaultCreationPath);
  reader.Read("autoCreationScriptable", autoCreationScriptable);
  reader.Read("persistent", persistent);
  reader.Read("autoCreationBehaviour", autoCreationBehaviour);
}

}  // namespace Zarn::OrrinSingleton
