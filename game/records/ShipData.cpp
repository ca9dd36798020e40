#include "game/records/ShipData.h"

#include "engine/assets/ContentReader.h"

// A ship that no hit can sink, or that has no shot, would keep its level from ever ending;
// the upper bounds keep a turn a matter of seconds.
void ShipData::Read(engine::ContentReader& reader) {
  reader.Read("health", health, 1.0f, 1000.0f);
  reader.Read("ammoCount", ammoCount, 1, 20);
  reader.Read("launchDelay", launchDelay, 0.0f, 10.0f);
  reader.Read("launchShift", launchShift, 0.0f, 10.0f);
}
