#pragma once
// One authored widget of the level's screens:
//   {"anchor": [0.5, 0.12], "position": [0, 0], "size": [520, 170], "color": [0.11, 0.47, 0.23, 1],
//    "text": "Start", "fontSize": 64, "textColor": [1, 1, 1, 1], "fillColor": [0.2, 0.5, 0.9, 1]}
// The anchor is a point of the parent's rectangle (fractions, 0..1); position (from the
// anchor) and size are pixels of the 1080 x 1920 reference screen. Which of the other values
// a widget takes depends on what its builder makes of it (WidgetParts); a value the widget
// does not take is an unknown field.

#include <string>
#include <string_view>

#include "engine/assets/ContentReader.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"

// The values a widget takes besides its rectangle, as a set of bits.
struct WidgetParts {
  static constexpr unsigned Image = 1;  // "color"
  static constexpr unsigned Font = 2;   // "fontSize", "textColor"
  static constexpr unsigned Text = 4;   // "text", which must not be empty
  static constexpr unsigned Fill = 8;   // "fillColor"

  static constexpr unsigned Panel = Image;
  static constexpr unsigned Counter = Image | Font;  // its text is set while playing
  static constexpr unsigned Labelled = Image | Font | Text;
  static constexpr unsigned Title = Font;
  static constexpr unsigned Caption = Font | Text;
  static constexpr unsigned Bar = Image | Fill;
  static constexpr unsigned Rectangle = 0;  // only the rectangle
};

struct WidgetLayout {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position{0, 0};
  engine::Vector2 size{0, 0};
  engine::Color color = engine::Color::White();      // the widget's image
  std::string text{};                                 // the label's text
  int fontSize = 64;                                  // the label's, reference-screen pixels
  engine::Color textColor = engine::Color::White();  // the label's
  engine::Color fillColor = engine::Color::White();  // a bar's fill

  // Reads the widget under `key` of the screen's object, taking the values `parts` names
  // (WidgetParts bits).
  void Read(engine::ContentReader& screen, std::string_view key, unsigned parts);
};
