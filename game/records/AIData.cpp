/*
 * Fills the opponent's record from the content, holding each number to its range, then finishes
 * the reader it was handed.
 */
#include "game/records/AIData.h"

#include "engine/assets/ContentReader.h"

void AIData::Read(engine::ContentReader& reader) {
  reader.ReadEnum("type", type, {"Random", "Custom"});
  reader.Read("hitPercent", hitPercent, 0.0f, 1.0f);
  reader.Read("humanization", humanization, 0.0f, 10.0f);
  reader.Read("shootDelay", shootDelay, 0.0f, 10.0f);
  reader.Read("startDelay", startDelay, 0.0f, 10.0f);
  reader.Finish();
}
