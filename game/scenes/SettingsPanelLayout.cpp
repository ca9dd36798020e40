/*
 * Reads the panel's widgets by key and then checks their looks. Read ties a LookUseRecorder to
 * `lookUses_`, and Validate passes that same list to LooksLayout, so it belongs after Read.
 */
#include "game/scenes/SettingsPanelLayout.h"

#include "game/scenes/LayoutReading.h"

void SettingsPanelLayout::Read(engine::ContentReader& reader) {
  LookUseRecorder recorder(lookUses_);
  openButton.Read(reader, "openButton", WidgetParts::Labelled);
  // Read by hand for its colour alone, so the file cannot give the shade a position, size or look.
  reader.ReadObject("shade", [this](engine::ContentReader& r) {
    LayoutReading::ReadColor(r, "color", shade.color);
    r.Finish();
  });
  panel.Read(reader, "panel", WidgetParts::Panel);
  title.Read(reader, "title", WidgetParts::Caption);
  sound.Read(reader, "sound", WidgetParts::Labelled);
  music.Read(reader, "music", WidgetParts::Labelled);
  vibration.Read(reader, "vibration", WidgetParts::Labelled);
  motion.Read(reader, "motion", WidgetParts::Labelled);
  speed.Read(reader, "speed", WidgetParts::Labelled);
  resume.Read(reader, "resume", WidgetParts::Labelled);
  quit.Read(reader, "quit", WidgetParts::Labelled);
  saveReplay.Read(reader, "saveReplay", WidgetParts::Labelled);
}

void SettingsPanelLayout::Validate(engine::ContentProblems& problems) const { LooksLayout::CheckUses(lookUses_, problems); }
