/*
 * Fills the level screens' layout from one content asset and later checks the look names found in
 * it. Read hands each key to the member that owns it: the canvas and shop through helpers, the
 * other widgets and grouped sections directly. The look names met on the way collect in lookUses_,
 * which is all that Validate examines, so it has something to check only after Read has run.
 */
#include "game/scenes/LevelScreensLayout.h"

#include "engine/assets/ContentReader.h"
#include "game/scenes/LayoutReading.h"

void LevelScreensLayout::Read(engine::ContentReader& reader) {
  // Has to come before the first widget is read and live until Read returns, so that looks named
  // in nested sections are recorded too.
  LookUseRecorder recorder(lookUses_);
  ReadCanvas(reader);
  coins.Read(reader, "coins", WidgetParts::Labelled);
  levelNumber.Read(reader, "levelNumber", WidgetParts::Counter);
  enemyHealth.Read(reader, "enemyHealth", WidgetParts::Bar);
  ownHealth.Read(reader, "ownHealth", WidgetParts::Bar);
  stagesBar.Read(reader, "stagesBar");
  shipsBars.Read(reader, "shipsBars");
  ReadShop(reader);
  shotCounter.Read(reader, "shotCounter", WidgetParts::Counter);
  panHint.Read(reader, "panHint", WidgetParts::Labelled);
  startButton.Read(reader, "startButton", WidgetParts::Labelled);
  tutorial.Read(reader, "tutorial");
  levelEnd.Read(reader, "levelEnd");
  coinToss.Read(reader, "coinToss");
  shipHealth.Read(reader, "shipHealth");
  challenge.Read(reader, "challenge");
}

void LevelScreensLayout::Validate(engine::ContentProblems& problems) const { LooksLayout::CheckUses(lookUses_, problems); }

void LevelScreensLayout::ReadShop(engine::ContentReader& reader) {
  // The keys are shorter than the members: buyShipIcon is read from "shipIcon", adFree from
  // "free". Content depends on the keys, not on the member names.
  reader.ReadObject("shop", [this](engine::ContentReader& r) {
    fightButton.Read(r, "fightButton", WidgetParts::Labelled);
    buyButton.Read(r, "buyButton", WidgetParts::Panel);
    buyShipIcon.Read(r, "shipIcon", WidgetParts::Caption);
    buyPrice.Read(r, "price", WidgetParts::Title);
    buyCoinIcon.Read(r, "coinIcon", WidgetParts::Caption);
    adMark.Read(r, "adMark", WidgetParts::Rectangle);
    adIcon.Read(r, "adIcon", WidgetParts::Caption);
    adFree.Read(r, "free", WidgetParts::Caption);
    r.Finish();
  });
}

void LevelScreensLayout::ReadCanvas(engine::ContentReader& reader) {
  reader.ReadObject("canvas", [this](engine::ContentReader& r) {
    // Read into a copy so the pair is taken or refused as a whole: [0, 1920] is reported and both
    // default axes stay, rather than a width of 0 being kept.
    engine::Vector2 resolution = referenceResolution;
    r.Read("referenceResolution", resolution);
    if (resolution.x >= 1 && resolution.y >= 1) {
      referenceResolution = resolution;
    } else {
      r.Problem("referenceResolution", "the reference screen needs at least 1 pixel on both axes, found " +
                                           LayoutReading::Describe(resolution.x) + " x " + LayoutReading::Describe(resolution.y));
    }
    r.Read("matchWidthOrHeight", matchWidthOrHeight, 0.0f, 1.0f);
    r.Finish();
  });
}
