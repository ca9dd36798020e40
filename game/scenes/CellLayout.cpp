#include "game/scenes/CellLayout.h"

#include <functional>

#include "engine/assets/ContentReader.h"
#include "game/scenes/LayoutReading.h"

namespace {

// `more` reads the look's own extra values.
void ReadLook(engine::ContentReader& cell, const char* key, CellLookLayout& look,
              const std::function<void(engine::ContentReader&)>& more = {}) {
  cell.ReadObject(key, [&](engine::ContentReader& r) {
    LayoutReading::ReadPositiveSize(r, "size", look.size);
    r.Read("height", look.height, -10.0f, 10.0f);
    if (more) more(r);
    r.Finish();
  });
}

}  // namespace

void CellLayout::Read(engine::ContentReader& reader) {
  ReadTile(reader);
  ReadLook(reader, "fog", fog);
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
