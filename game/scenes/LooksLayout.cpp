/*
 * Keeps the table of named looks that widgets refer to, merging authored entries over a built-in
 * set. The constructor fills the table, Read overrides or adds entries by name, and Find searches
 * it. Named serves the screen builders and always yields a look, while CheckUses runs at
 * validation and reports the names Find does not know.
 */
#include "game/scenes/LooksLayout.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "game/scenes/AuthoredLayout.h"
#include "game/scenes/LayoutReading.h"

namespace {

constexpr engine::Color kEdge{0.02f, 0.06f, 0.1f, 0.85f};
constexpr engine::Color kLightEdge{0.75f, 0.88f, 1.0f, 0.55f};
constexpr engine::Color kShadow{0, 0, 0, 0.35f};

// One shadowDrop sets the whole shadow: 14 gives an offset of -14, a softness of 21 and the
// kShadow colour, while 0 gives no offset, no softness and a clear colour.
WidgetLook Look(const char* name, float radius, float outline, engine::Color edge, float shadowDrop, float gradient) {
  WidgetLook look;
  look.name = name;
  look.image.cornerRadius = radius;
  look.image.outlineWidth = outline;
  look.image.outlineColor = edge;
  look.image.shadowOffset = {0, -shadowDrop};
  look.image.shadowSoftness = shadowDrop * 1.5f;
  look.image.shadowColor = shadowDrop > 0 ? kShadow : engine::Color::Clear();
  look.image.gradient = gradient;
  return look;
}

}  // namespace

// Lengths are canvas units except for "bar.world", which is used on a world-space canvas: its
// radius of 0.09 is half the default ship bar's height of 0.18.
std::vector<WidgetLook> LooksLayout::Builtin() {
  return {
      Look("panel", 48, 5, kLightEdge, 14, 0.85f),
      Look("chip", 30, 3, kLightEdge, 6, 1.0f),
      Look("button.primary", 40, 5, kEdge, 10, 0.78f),
      Look("button.buy", 40, 5, kEdge, 10, 0.78f),
      Look("button.bonus", 40, 5, kEdge, 10, 0.78f),
      Look("button.danger", 40, 5, kEdge, 10, 0.78f),
      Look("button.option", 32, 4, kEdge, 6, 0.85f),
      Look("button.round", 999, 4, kLightEdge, 6, 0.9f),
      Look("bar", 999, 3, kEdge, 0, 1.0f),
      Look("bar.world", 0.09f, 0.025f, kEdge, 0, 1.0f),
      Look("stage", 999, 3, kEdge, 0, 1.0f),
      Look("icon.ship", 12, 2, kEdge, 0, 0.85f),
      Look("disc", 9999, 5, kLightEdge, 12, 0.85f),
  };
}

// Starting from the built-in looks lets Read merge into them, and lets a layout that was never
// read still answer Find.
LooksLayout::LooksLayout() : looks_(Builtin()) {}

void WidgetLook::Read(engine::ContentReader& r) {
  r.Read("cornerRadius", image.cornerRadius, 0.0f, 10000.0f);
  r.Read("outlineWidth", image.outlineWidth, 0.0f, 500.0f);
  LayoutReading::ReadColor(r, "outlineColor", image.outlineColor);
  r.Read("shadowOffset", image.shadowOffset, -500.0f, 500.0f);
  r.Read("shadowSoftness", image.shadowSoftness, 0.0f, 500.0f);
  LayoutReading::ReadColor(r, "shadowColor", image.shadowColor);
  r.Read("gradient", image.gradient, 0.0f, 2.0f);
  r.Read("pressedScale", pressedScale, 0.5f, 1.5f);
  LayoutReading::ReadColor(r, "pressedTint", pressedTint);
  LayoutReading::ReadColor(r, "disabledTint", disabledTint);
}

void LooksLayout::Read(engine::ContentReader& reader) {
  std::vector<std::string> authored;
  reader.ReadObjects("looks", [this, &authored](engine::ContentReader& r, std::size_t) {
    std::string name;
    r.Read("name", name);
    // A nameless entry is reported and dropped, since nothing could refer to it; the return leaves
    // only this entry's callback.
    if (name.empty()) {
      r.Problem("name", "a look needs a name");
      r.Finish();
      return;
    }
    // Compared with the names authored so far, not with looks_, because overriding a built-in name
    // is normal. A repeated name is reported but still applied, on top of the earlier entry.
    for (const std::string& seen : authored) {
      if (seen == name) r.Problem("name", "a second look named \"" + name + "\"");
    }
    authored.push_back(name);
    WidgetLook look;
    // Copied before the entry's values are read, so {"name": "chip", "gradient": 0.9} keeps chip's
    // radius of 30 and outline of 3. A new name starts from WidgetLook's own defaults.
    if (const WidgetLook* builtIn = Find(name)) look = *builtIn;
    look.name = name;
    look.Read(r);
    r.Finish();
    // Replaced in place to keep one entry per name: Find returns the first match, so an appended
    // copy would never be found.
    for (WidgetLook& kept : looks_) {
      if (kept.name == name) {
        kept = look;
        return;
      }
    }
    looks_.push_back(look);
  });
}

// The pointer leads into looks_, so a later Read that appends a look can invalidate it.
const WidgetLook* LooksLayout::Find(std::string_view name) const {
  for (const WidgetLook& look : looks_) {
    if (look.name == name) return &look;
  }
  return nullptr;
}

const WidgetLook& LooksLayout::Named(std::string_view name) {
  // Static because a reference to it is returned and must outlive the call.
  static const WidgetLook plain;
  const WidgetLook* look = AuthoredLayout<LooksLayout>::Find(AssetName).Find(name);
  return look ? *look : plain;
}

void LooksLayout::CheckUses(const std::vector<LookUse>& uses, engine::ContentProblems& problems) {
  static const LooksLayout builtIn;
  // Null when the content has no such asset; the uses are then checked against the built-in set.
  const LooksLayout* authored = engine::AssetDatabase::Find<LooksLayout>(AssetName);
  const LooksLayout& looks = authored ? *authored : builtIn;
  for (const LookUse& use : uses) {
    if (!looks.Find(use.name)) problems.Add(use.file, use.jsonPath, "unknown look \"" + use.name + "\"");
  }
}
