#include "game/scenes/ScreenLayouts.h"

#include "game/scenes/LayoutReading.h"

void StagesBarLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    bar.Read(r, "bar", WidgetParts::Rectangle);
    stage.Read(r, "stage", WidgetParts::Panel);
    lastStage.Read(r, "lastStage", WidgetParts::Panel);
    done.Read(r, "done", WidgetParts::Tint);
    r.Read("spacing", spacing, 0.0f, 500.0f);
    r.Finish();
  });
}

void ShipsBarsLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    own.Read(r, "own", WidgetParts::Rectangle);
    enemy.Read(r, "enemy", WidgetParts::Rectangle);
    icon.Read(r, "icon", WidgetParts::Shape);
    sunk.Read(r, "sunk", WidgetParts::Tint);
    LayoutReading::ReadColor(r, "ownColor", ownColor);
    LayoutReading::ReadColor(r, "enemyColor", enemyColor);
    r.Read("spacing", spacing, 0.0f, 500.0f);
    r.Finish();
  });
}

void TutorialLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    hand.Read(r, "hand", WidgetParts::Panel);
    buyHand.Read(r, "buyHand", WidgetParts::Panel);
    r.Read("shootingOffset", shootingOffset);
    r.Read("mergingOffset", mergingOffset);
    r.Read("pulseScale", pulseScale, 0.1f, 10.0f);
    r.Read("pulseSeconds", pulseSeconds, 0.05f, 10.0f);
    r.Read("mergeDelay", mergeDelay, 0.0f, 30.0f);
    r.Read("mergeMoveSeconds", mergeMoveSeconds, 0.05f, 30.0f);
    r.Finish();
  });
}

void EndScreensLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    r.Read("delay", delay, 0.0f, 30.0f);
    ReadWin(r);
    ReadLose(r);
    r.Finish();
  });
}

void EndScreensLayout::ReadWin(engine::ContentReader& end) {
  end.ReadObject("win", [this](engine::ContentReader& r) {
    winPanel.Read(r, "panel", WidgetParts::Panel);
    winTitle.Read(r, "title", WidgetParts::Caption);
    reward.Read(r, "reward", WidgetParts::Counter);
    dial.Read(r, "dial", WidgetParts::Panel);
    pointer.Read(r, "pointer", WidgetParts::Panel);
    r.Read("pointerRadius", pointerRadius, 0.0f, 2000.0f);
    zoneLabel.Read(r, "zoneLabel", WidgetParts::Caption);
    nextButton.Read(r, "nextButton", WidgetParts::Labelled);
    bonusButton.Read(r, "bonusButton", WidgetParts::Labelled);
    adMark.Read(r, "adMark", WidgetParts::Panel);
    r.Finish();
  });
}

void EndScreensLayout::ReadLose(engine::ContentReader& end) {
  end.ReadObject("lose", [this](engine::ContentReader& r) {
    losePanel.Read(r, "panel", WidgetParts::Panel);
    loseTitle.Read(r, "title", WidgetParts::Caption);
    retryButton.Read(r, "retryButton", WidgetParts::Labelled);
    r.Finish();
  });
}

void CoinTossLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    panel.Read(r, "panel", WidgetParts::Panel);
    coin.Read(r, "coin", WidgetParts::Panel);
    headButton.Read(r, "headButton", WidgetParts::Labelled);
    tailButton.Read(r, "tailButton", WidgetParts::Labelled);
    r.Read("resultDelay", resultDelay, 0.0f, 30.0f);
    r.Finish();
  });
}

void ShipHealthLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    bar.Read(r, "bar", WidgetParts::Panel);
    trail.Read(r, "trail", WidgetParts::Tint);
    fill.Read(r, "fill", WidgetParts::Tint);
    r.Read("height", height, 0.0f, 50.0f);
    r.Read("seconds", seconds, 0.0f, 10.0f);
    r.Finish();
  });
}
