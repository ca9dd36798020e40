/*
 * Reads a side's flag and palette as plain material names.
 */
#include "game/records/PlayerSkinData.h"

#include "engine/assets/ContentReader.h"

void PlayerSkinData::Read(engine::ContentReader& reader) {
  reader.Read("flag", flag);
  reader.Read("materials", materials);
}
