/*
 * Reads the title screen's layout from content and checks the looks it names; Validate relies on
 * the uses that Read gathered in lookUses_.
 */
#include "game/scenes/TitleScreenLayout.h"

#include "engine/assets/ContentReader.h"
#include "game/scenes/LayoutReading.h"

void TitleScreenLayout::Read(engine::ContentReader& reader) {
  // Has to stand before the widget reads and live until they end, as it records the looks they
  // name.
  LookUseRecorder recorder(lookUses_);
  reader.ReadObject("shade", [this](engine::ContentReader& r) {
    LayoutReading::ReadColor(r, "color", shade.color);
    r.Finish();
  });
  emblem.Read(reader, "emblem", WidgetParts::Caption);
  title.Read(reader, "title", WidgetParts::Caption);
  tagline.Read(reader, "tagline", WidgetParts::Caption);
  play.Read(reader, "play", WidgetParts::Labelled);
  settings.Read(reader, "settings", WidgetParts::Labelled);
}

void TitleScreenLayout::Validate(engine::ContentProblems& problems) const { LooksLayout::CheckUses(lookUses_, problems); }
