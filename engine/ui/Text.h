#pragma once
// Text: a widget that shows a UTF-8 string in a font (by asset name) at a size in canvas
// units, tinted by its colour and placed in its rectangle by alignment. The renderer knows
// three fonts: "" (the body text), "display" (headings and buttons) and "icons" (symbols,
// written as their code points, e.g. "\uf25a"). An outline of outlineWidth canvas units in
// outlineColor keeps a text or icon readable on any background. Leaves out drawing, glyph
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
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();
};

// The font asset names the renderer bakes.
namespace fonts {
inline constexpr const char* kBody = "";
inline constexpr const char* kDisplay = "display";
inline constexpr const char* kIcons = "icons";
}  // namespace fonts

}  // namespace engine
