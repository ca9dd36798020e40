/*
 * Fills a cell's looks from a content reader: the tile through its own routine, then fog, target,
 * miss and hit through a shared one that takes an optional hook for a look's extra value. Results
 * go straight into the object's fields, and bad values are noted as problems while the reading
 * goes on.
 */
#include "game/scenes/CellLayout.h"

#include <algorithm>

#include "engine/assets/ContentReader.h"
#include "engine/core/Function.h"
#include "engine/render/BuiltInMeshes.h"
#include "game/scenes/LayoutReading.h"

namespace {

void ReadMesh(engine::ContentReader& r, CellLookLayout& look) {
  r.Read("mesh", look.mesh);
  // The name is judged after the read, so a look that keeps its default mesh is checked too.
  if (!engine::IsBuiltInMeshName(look.mesh)) {
    r.Problem("mesh", "unknown mesh \"" + look.mesh + "\" (expected one of: " + engine::BuiltInMeshNames() + ")");
  }
  r.Read("material", look.material);
  if (look.material.empty()) r.Problem("material", "a look needs a material name");
}

// `more` reads the look's own extra values.
void ReadLook(engine::ContentReader& cell, const char* key, CellLookLayout& look,
              const engine::Function<void(engine::ContentReader&)>& more = {}) {
  cell.ReadObject(key, [&](engine::ContentReader& r) {
    LayoutReading::ReadPositiveSize(r, "size", look.size);
    r.Read("height", look.height, -10.0f, 10.0f);
    ReadMesh(r, look);
    // The hook gets the nested reader, so "gap" and "revealedGap" are keys inside their look.
    if (more) more(r);
    r.Finish();
  });
}

}  // namespace

void CellLayout::Read(engine::ContentReader& reader) {
  ReadTile(reader);
  ReadLook(reader, "fog", fog, [this](engine::ContentReader& r) { r.Read("gap", fogGap, 0.0f, 0.9f); });
  ReadLook(reader, "target", target, [this](engine::ContentReader& r) { r.Read("revealedGap", revealedGap, 0.0f, 10.0f); });
  ReadLook(reader, "miss", miss);
  ReadLook(reader, "hit", hit);
}

void CellLayout::ReadTile(engine::ContentReader& reader) {
  reader.ReadObject("tile", [this](engine::ContentReader& r) {
    LayoutReading::ReadPositiveSize(r, "size", tileSize);
    LayoutReading::ReadColor(r, "color", tileColor);
    LayoutReading::ReadColor(r, "targetedColor", targetedColor);
    r.Finish();
  });
}

// A gap wider than the fog leaves a tenth of it, so a cover never turns inside out.
engine::Vector3 CellLayout::FogCoverSize() const {
  // With size 1 and gap 0.1 a side is 0.9; with size 0.5 and gap 0.9 the difference is -0.4, so
  // 0.05 is used.
  return {std::max(fog.size.x - fogGap, fog.size.x * 0.1f), fog.size.y, std::max(fog.size.z - fogGap, fog.size.z * 0.1f)};
}
