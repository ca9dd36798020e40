/*
 * Reads one widget's rectangle always and its other values only as the part bits ask, leaving the
 * defaults of values not read.
 */
#include "game/scenes/WidgetLayout.h"

#include "game/scenes/LayoutReading.h"

void WidgetLayout::Read(engine::ContentReader& screen, std::string_view key, unsigned parts) {
  screen.ReadObject(key, [this, parts](engine::ContentReader& r) {
    LayoutReading::ReadFraction(r, "anchor", anchor);
    r.Read("position", position);
    LayoutReading::ReadSize(r, "size", size);
    if (parts & WidgetParts::Image) LayoutReading::ReadColor(r, "color", color);
    if (parts & WidgetParts::Text) LayoutReading::ReadText(r, "text", text);
    // One bit covers both values: Counter (1 | 2 = 3) reads color, fontSize and textColor but no
    // text.
    if (parts & WidgetParts::Font) {
      r.Read("fontSize", fontSize, 1, 512);
      LayoutReading::ReadColor(r, "textColor", textColor);
    }
    if (parts & WidgetParts::Fill) LayoutReading::ReadColor(r, "fillColor", fillColor);
    r.Finish();
  });
}
