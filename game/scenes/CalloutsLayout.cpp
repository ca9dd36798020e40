/*
 * Reads the callouts content group by group: each group opens the object under its key, reads its
 * widgets with the parts that make sense for them, and calls Finish on that object's reader.
 * CalloutsLayout::Read runs the five groups under one recorder, and Validate then checks the looks
 * collected from them all.
 */
#include "game/scenes/CalloutsLayout.h"

#include "game/scenes/LayoutReading.h"

void BannerLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    // The panel supplies look, colour and text settings for both orientations, so landscape is
    // read as a bare rectangle.
    panel.Read(r, "panel", WidgetParts::Counter);
    landscape.Read(r, "landscape", WidgetParts::Rectangle);
    LayoutReading::ReadText(r, "yourTurn", yourTurn);
    LayoutReading::ReadText(r, "enemyTurn", enemyTurn);
    LayoutReading::ReadText(r, "stage", stage);
    LayoutReading::ReadColor(r, "yourTurnColor", yourTurnColor);
    LayoutReading::ReadColor(r, "enemyTurnColor", enemyTurnColor);
    LayoutReading::ReadColor(r, "stageColor", stageColor);
    // With the defaults 1.2 and 0.25, the banner stands at full strength for 0.95 seconds and then
    // fades.
    r.Read("seconds", seconds, 0.1f, 10.0f);
    r.Read("fadeSeconds", fadeSeconds, 0.0f, 5.0f);
    r.Finish();
  });
}

void CalloutLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    // Just the slot's rectangle: the text and its style come from hit, miss and sunk.
    label.Read(r, "label", WidgetParts::Rectangle);
    hit.Read(r, "hit", WidgetParts::Caption);
    miss.Read(r, "miss", WidgetParts::Caption);
    sunk.Read(r, "sunk", WidgetParts::Caption);
    r.Read("seconds", seconds, 0.1f, 10.0f);
    // Both ranges include negative values: the word then sinks instead of rising, or starts below
    // its cell.
    r.Read("rise", rise, -1000.0f, 1000.0f);
    r.Read("lift", lift, -10.0f, 10.0f);
    r.Finish();
  });
}

void HealthBarLabelsLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    ownIcon.Read(r, "ownIcon", WidgetParts::Caption);
    enemyIcon.Read(r, "enemyIcon", WidgetParts::Caption);
    ownLabel.Read(r, "ownLabel", WidgetParts::Caption);
    enemyLabel.Read(r, "enemyLabel", WidgetParts::Caption);
    r.Finish();
  });
}

void FleetLabelsLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    ownCaption.Read(r, "ownCaption", WidgetParts::Caption);
    enemyCaption.Read(r, "enemyCaption", WidgetParts::Caption);
    // Read as a panel, not a caption, because the gap is a drawn strip with a colour and a look
    // but no text.
    deckGap.Read(r, "deckGap", WidgetParts::Panel);
    r.Finish();
  });
}

void StageLabelsLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    // The number's text depends on the stage it marks, while the last icon brings its own glyph,
    // hence a title and a caption.
    number.Read(r, "number", WidgetParts::Title);
    lastIcon.Read(r, "lastIcon", WidgetParts::Caption);
    r.Finish();
  });
}

void CalloutsLayout::Read(engine::ContentReader& reader) {
  // Declared first so that it is alive during all five reads.
  LookUseRecorder recorder(lookUses_);
  banner.Read(reader, "banner");
  callout.Read(reader, "callout");
  healthBars.Read(reader, "healthBars");
  fleets.Read(reader, "fleets");
  stages.Read(reader, "stages");
}

void CalloutsLayout::Validate(engine::ContentProblems& problems) const { LooksLayout::CheckUses(lookUses_, problems); }
