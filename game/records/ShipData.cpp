#include "game/records/ShipData.h"

#include "engine/assets/ContentReader.h"

void ShipData::Read(engine::ContentReader& reader) {
  reader.Read("health", health, 0.0f, 1000.0f);
  reader.Read("ammoCount", ammoCount, 0, 100);
  reader.Read("launchDelay", launchDelay, 0.0f, 60.0f);
  reader.Read("launchShift", launchShift);
}
