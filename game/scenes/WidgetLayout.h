#pragma once
// One authored widget of the level's screens:
//   {"anchor": [0.5, 0.12], "position": [0, 0], "size": [520, 170], "color": [0.11, 0.47, 0.23, 1],
//    "look": "button.primary", "text": "Start", "fontSize": 64, "font": "display",
//    "textColor": [1, 1, 1, 1], "textOutline": 4, "textOutlineColor": [0, 0, 0, 0.6],
//    "fillColor": [0.2, 0.5, 0.9, 1]}
// The anchor is a point of the parent's rectangle (fractions, 0..1); position (from the
// anchor) and size are pixels of the 1080 x 1920 reference screen. Which of the other values
// a widget takes depends on what its builder makes of it (WidgetParts); a value the widget
// does not take is an unknown field. A widget with an image names its look (LooksLayout):
// an authored widget of such a kind without "look" is refused, so no image reads as a bare
// square. "font" is "body" (small text), "display" (headings and buttons) or "icons" (a
// symbol written as its code point, "\uf21a").

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentReader.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "game/scenes/LooksLayout.h"

// The values a widget takes besides its rectangle, as a set of bits.
struct WidgetParts {
  static constexpr unsigned Image = 1;  // "color"
  static constexpr unsigned Font = 2;   // "fontSize", "font", "textColor", "textOutline", "textOutlineColor"
  static constexpr unsigned Text = 4;   // "text", which must not be empty
  static constexpr unsigned Fill = 8;   // "fillColor"
  static constexpr unsigned Look = 16;  // "look", which an authored widget must give

  static constexpr unsigned Panel = Image | Look;
  static constexpr unsigned Counter = Image | Font | Look;  // its text is set while playing
  static constexpr unsigned Labelled = Image | Font | Text | Look;
  static constexpr unsigned Title = Font;
  static constexpr unsigned Caption = Font | Text;
  static constexpr unsigned Bar = Image | Fill | Look;
  // Only a colour: an image stretched over its parent, taking the parent's shape.
  static constexpr unsigned Tint = Image;
  // A shape without a colour of its own (the builder colours it).
  static constexpr unsigned Shape = Look;
  static constexpr unsigned Rectangle = 0;  // only the rectangle
};

struct WidgetLayout {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position{0, 0};
  engine::Vector2 size{0, 0};
  engine::Color color = engine::Color::White();      // the widget's image
  std::string look{};                                 // LooksLayout name of the image's look
  std::string text{};                                 // the label's text
  int fontSize = 64;                                  // the label's, reference-screen pixels
  std::string font = engine::fonts::kDisplay;         // the label's font asset
  engine::Color textColor = engine::Color::White();  // the label's
  float textOutline = 0.0f;                           // the label's outline, reference-screen pixels
  engine::Color textOutlineColor{0, 0, 0, 0.6f};
  engine::Color fillColor = engine::Color::White();  // a bar's fill

  // Reads the widget under `key` of the screen's object, taking the values `parts` names
  // (WidgetParts bits).
  void Read(engine::ContentReader& screen, std::string_view key, unsigned parts);
  bool operator==(const WidgetLayout&) const = default;
};

// While one lives, every WidgetLayout read notes the look it names into `uses` (emptied
// first), so the record that owns the widgets can check them once every file is read
// (LooksLayout::CheckUses). One at a time; a nested one takes over until it ends.
class LookUseRecorder {
 public:
  explicit LookUseRecorder(std::vector<LookUse>& uses);
  ~LookUseRecorder();
  LookUseRecorder(const LookUseRecorder&) = delete;
  LookUseRecorder& operator=(const LookUseRecorder&) = delete;

  static void Note(const engine::ContentReader& reader, std::string_view key, const std::string& name);

 private:
  std::vector<LookUse>* previous_;
};
