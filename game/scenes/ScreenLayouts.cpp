/*
 * Reads the grouped sections of the level screens' file, each from the object under the key its
 * caller passes. All follow one pattern: open the object, hand each widget key to its WidgetLayout
 * with the parts that apply to it, read the plain numbers with their accepted range, then finish
 * the object. The end screens go deeper, with win and lose objects and the wheel's zones inside
 * win, and each level must use the reader it was given, not the outer one.
 */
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
    // One icon layout serves both sides, with ownColor and enemyColor telling them apart. At the
    // default width of 34, a ship of three decks gets an icon 102 units wide.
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
    hand.Read(r, "hand", WidgetParts::Caption);
    // Fractions of the hand's rectangle: the default {0.4, 0.95} on a 130 x 130 hand lies 52 units
    // from its left edge and 123.5 from its bottom.
    LayoutReading::ReadFraction(r, "fingertip", fingertip);
    buyHand.Read(r, "buyHand", WidgetParts::Caption);
    // The offsets have no range because either axis may be negative.
    r.Read("shootingOffset", shootingOffset);
    r.Read("mergingOffset", mergingOffset);
    shootingPrompt.Read(r, "shootingPrompt", WidgetParts::Labelled);
    buyingPrompt.Read(r, "buyingPrompt", WidgetParts::Labelled);
    mergingPrompt.Read(r, "mergingPrompt", WidgetParts::Labelled);
    r.Read("pulseScale", pulseScale, 0.1f, 10.0f);
    // Covers half a pulse, so the default 0.5 makes a full pulse last one second. The range starts
    // above zero, as for mergeMoveSeconds, because these are lengths of a movement; mergeDelay is
    // only a wait and may be 0.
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

// Called with the reader of the "levelEnd" object, so "win" is looked up there. Its "panel" and
// "title" keys are also used by "lose"; only the separate objects keep them apart.
void EndScreensLayout::ReadWin(engine::ContentReader& end) {
  end.ReadObject("win", [this](engine::ContentReader& r) {
    winPanel.Read(r, "panel", WidgetParts::Panel);
    winTitle.Read(r, "title", WidgetParts::Caption);
    reward.Read(r, "reward", WidgetParts::Counter);
    dial.Read(r, "dial", WidgetParts::Rectangle);
    zones.Read(r, "zones");
    needle.Read(r, "needle", WidgetParts::Tint);
    r.Read("needleWidth", needleWidth, 0.5f, 45.0f);
    hub.Read(r, "hub", WidgetParts::Tint);
    pointer.Read(r, "pointer", WidgetParts::Tint);
    // Not derived from the dial: the default 380 is half the dial's side of 760, so a dial of
    // another size needs this value changed too, or the pointer leaves the rim.
    r.Read("pointerRadius", pointerRadius, 0.0f, 2000.0f);
    zoneLabel.Read(r, "zoneLabel", WidgetParts::Caption);
    nextButton.Read(r, "nextButton", WidgetParts::Labelled);
    bonusButton.Read(r, "bonusButton", WidgetParts::Labelled);
    bonusLabel.Read(r, "bonusLabel", WidgetParts::Rectangle);
    adIcon.Read(r, "adIcon", WidgetParts::Caption);
    r.Finish();
  });
}

void WheelZonesLayout::Read(engine::ContentReader& win, const char* key) {
  win.ReadObject(key, [this](engine::ContentReader& r) {
    // A fraction of the outer radius, kept below 1 so that some ring remains. With the default
    // dial's radius of 380, 0.55 puts the inner edge at 209 and leaves a ring 171 units thick.
    r.Read("innerRadius", innerRadius, 0.0f, 0.95f);
    r.Read("outlineWidth", outlineWidth, 0.0f, 100.0f);
    LayoutReading::ReadColor(r, "outlineColor", outlineColor);
    // Without this test, a file that leaves the colours out would end with an empty list and be
    // reported as if it had authored one.
    if (r.Has("colors")) {
      // Gathered in a fresh list so that authored colours replace the five defaults instead of
      // following them. An empty list is reported and the previous colours stay, so the zones keep
      // at least one to take in turn.
      std::vector<engine::Color> read;
      r.ReadObjects("colors", [&read](engine::ContentReader& entry, std::size_t) {
        // An entry without a "color" counts as white and keeps its place in the sequence.
        engine::Color color = engine::Color::White();
        LayoutReading::ReadColor(entry, "color", color);
        read.push_back(color);
        entry.Finish();
      });
      if (read.empty()) r.Problem("colors", "the wheel's zones need at least one colour");
      else colors = read;
    }
    r.Read("litBrighten", litBrighten, 0.0f, 1.0f);
    r.Read("litOutlineWidth", litOutlineWidth, 0.0f, 100.0f);
    LayoutReading::ReadColor(r, "litOutlineColor", litOutlineColor);
    r.Finish();
  });
}

void EndScreensLayout::ReadLose(engine::ContentReader& end) {
  end.ReadObject("lose", [this](engine::ContentReader& r) {
    losePanel.Read(r, "panel", WidgetParts::Panel);
    loseTitle.Read(r, "title", WidgetParts::Caption);
    loseHint.Read(r, "hint", WidgetParts::Caption);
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
    // In world units, unlike the canvas lengths of the other sections, hence the much smaller
    // upper bound.
    r.Read("height", height, 0.0f, 50.0f);
    r.Read("seconds", seconds, 0.0f, 10.0f);
    r.Finish();
  });
}

void ChallengeLayout::Read(engine::ContentReader& screen, const char* key) {
  screen.ReadObject(key, [this](engine::ContentReader& r) {
    startNote.Read(r, "startNote", WidgetParts::Labelled);
    // Only the rectangle is read because the note is one object with two placements: its look,
    // font and text come from startNote in both orientations.
    startNoteLandscape.Read(r, "startNoteLandscape", WidgetParts::Rectangle);
    // A bare text, since it takes the place of startNote's text when the link carries figures to
    // beat. For level 7 the default reads "Level 7: beat 9 turns, 31 shots".
    LayoutReading::ReadText(r, "startToBeat", startToBeat);
    figures.Read(r, "figures", WidgetParts::Caption);
    toBeat.Read(r, "toBeat", WidgetParts::Caption);
    LayoutReading::ReadText(r, "beaten", beaten);
    copyButton.Read(r, "copyButton", WidgetParts::Labelled);
    LayoutReading::ReadText(r, "copied", copied);
    playOnButton.Read(r, "playOnButton", WidgetParts::Labelled);
    LayoutReading::ReadText(r, "shareAddress", shareAddress);
    r.Finish();
  });
}
