#include "game/records/AmmoData.h"

#include "engine/assets/ContentReader.h"

void AmmoData::Read(engine::ContentReader& reader) { reader.Read("speed", speed, 0.0f, 10000.0f); }
