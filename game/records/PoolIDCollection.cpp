/*
 * Reads a list of pool ids and reports each empty entry by its index; an empty list passes.
 */
#include "game/records/PoolIDCollection.h"

#include "engine/assets/ContentReader.h"

void PoolIDCollection::Read(engine::ContentReader& reader) { reader.Read("ids", ids); }

void PoolIDCollection::Validate(engine::ContentProblems& problems) const {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) problems.Add(SourcePath(), "/ids/" + std::to_string(i), "empty pool id");
  }
}
