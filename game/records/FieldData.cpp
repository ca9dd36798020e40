/*
 * Reads a field's geometry, then reports values that no level can be built from.
 */
#include "game/records/FieldData.h"

#include "engine/assets/ContentReader.h"

void FieldData::Read(engine::ContentReader& reader) {
  reader.ReadEnum("fieldType", type, {"Default", "Grid"});
  // Every cell is a scene object with its own visual: the field's size bounds a level's memory.
  std::vector<int> cells;
  reader.Read("size", cells, 1, 40);
  // An empty list keeps the size already held, 10 by 10 by default. A list such as [10] is
  // reported and changes nothing.
  if (cells.size() == 2) {
    size = {cells[0], cells[1]};
  } else if (!cells.empty()) {
    reader.Problem("size", "expected 2 whole numbers");
  }
  reader.Read("clearence", clearence, 0.0f, 100.0f);
  reader.Read("cellSize", cellSize, 0.1f, 100.0f);
  reader.Read("cellPad", cellPad, 0.0f, 10.0f);
}

void FieldData::Validate(engine::ContentProblems& problems) const {
  // Default is a readable word for the kind, yet it is refused here.
  if (type != EFieldType::Grid) problems.Add(SourcePath(), "/fieldType", "only Grid fields can be built");
  if (size.x < 1 || size.y < 1) problems.Add(SourcePath(), "/size", "a field needs at least one cell each way");
  if (cellSize.x <= 0 || cellSize.y <= 0) problems.Add(SourcePath(), "/cellSize", "cells need a positive size");
}
