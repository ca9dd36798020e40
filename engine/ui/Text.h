#pragma once
// Text: a widget that shows a string in a font (by asset name) at a size in canvas units,
// tinted by its colour and placed in its rectangle by alignment. Leaves out drawing, glyph
// layout, wrapping and rich text (the renderer's font atlas does those).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font;  // asset name; empty uses the renderer's default font
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace engine
