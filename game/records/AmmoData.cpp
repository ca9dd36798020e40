#include "game/records/AmmoData.h"

#include "engine/assets/ContentReader.h"

// A projectile that does not move (0, -0, a denormal) never lands and its turn never ends.
void AmmoData::Read(engine::ContentReader& reader) { reader.Read("speed", speed, 1.0f, 1000.0f); }
