#include "game/scenes/LevelScreensLayout.h"

#include "engine/assets/ContentReader.h"
#include "game/scenes/LayoutReading.h"

void LevelScreensLayout::Read(engine::ContentReader& reader) {
  ReadCanvas(reader);
  coins.Read(reader, "coins", WidgetParts::Labelled);
  enemyHealth.Read(reader, "enemyHealth", WidgetParts::Bar);
  ownHealth.Read(reader, "ownHealth", WidgetParts::Bar);
  reader.ReadObject("shop", [this](engine::ContentReader& r) {
    fightButton.Read(r, "fightButton", WidgetParts::Labelled);
    buyButton.Read(r, "buyButton", WidgetParts::Counter);
    adMark.Read(r, "adMark", WidgetParts::Panel);
    r.Finish();
  });
  shotCounter.Read(reader, "shotCounter", WidgetParts::Counter);
  startButton.Read(reader, "startButton", WidgetParts::Labelled);
  reader.ReadObject("levelEnd", [this](engine::ContentReader& r) {
    endPanel.Read(r, "panel", WidgetParts::Panel);
    endTitle.Read(r, "title", WidgetParts::Title);
    nextButton.Read(r, "nextButton", WidgetParts::Labelled);
    retryButton.Read(r, "retryButton", WidgetParts::Labelled);
    r.Finish();
  });
}

void LevelScreensLayout::ReadCanvas(engine::ContentReader& reader) {
  reader.ReadObject("canvas", [this](engine::ContentReader& r) {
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
