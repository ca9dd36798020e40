/*
 * Reads the fleet shop's widgets and label texts over their defaults, and later checks the looks
 * those widgets use, which reach Validate through lookUses_.
 */
#include "game/scenes/FleetShopLayout.h"

#include "engine/assets/ContentReader.h"

namespace {

void ReadText(engine::ContentReader& reader, const char* key, std::string& out) {
  // Reading into a copy means an empty text is reported and the member keeps the text it had.
  std::string value = out;
  reader.Read(key, value);
  if (value.empty()) {
    reader.Problem(key, "a label needs its text");
    return;
  }
  out = value;
}

}  // namespace

void FleetShopLayout::Read(engine::ContentReader& reader) {
  // Declared ahead of the widget reads, whose looks it records.
  LookUseRecorder recorder(lookUses_);
  scrapButton.Read(reader, "scrapButton", WidgetParts::Labelled);
  ReadText(reader, "scrapChoose", scrapChoose);
  ReadText(reader, "scrapConfirm", scrapConfirm);
  skinButton.Read(reader, "skinButton", WidgetParts::Counter);
  skinSwatch.Read(reader, "skinSwatch", WidgetParts::Panel);
  skinNext.Read(reader, "skinNext", WidgetParts::Labelled);
  ReadText(reader, "skinOwned", skinOwned);
  ReadText(reader, "skinWorn", skinWorn);
  ReadText(reader, "skinConfirm", skinConfirm);
}

void FleetShopLayout::Validate(engine::ContentProblems& problems) const { LooksLayout::CheckUses(lookUses_, problems); }
