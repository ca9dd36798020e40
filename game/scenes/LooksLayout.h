#pragma once
// LooksLayout: the named looks of the interface, authored as content/Game/Layout/Looks.json:
//   {"type": "LooksLayout", "name": "Looks",
//    "looks": [{"name": "panel", "cornerRadius": 36, "outlineWidth": 4, "outlineColor": [...],
//               "shadowOffset": [0, -10], "shadowSoftness": 18, "shadowColor": [...],
//               "gradient": 0.8, "pressedScale": 0.94, "pressedTint": [...], "disabledTint": [...]},
//              ...]}
// A widget names its look ("look": "button.primary", WidgetLayout); the screen builders give
// every image they make its widget's look and every button its look's press and disabled
// states (ScreenWidgets). Lengths are canvas units of the reference screen. A look the file
// leaves out keeps the built-in one of that name (Builtin()); every value of a look is
// optional.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

struct WidgetLook {
  std::string name;
  engine::ImageLook image;
  // A button's states (engine::Button); ignored on a widget that is not a button.
  float pressedScale = 0.94f;
  engine::Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
  engine::Color disabledTint{0.55f, 0.55f, 0.58f, 0.75f};

  void Read(engine::ContentReader& reader);
};

// Where a widget named a look: checked against the looks when the content is validated.
struct LookUse {
  std::string file;
  std::string jsonPath;
  std::string name;
};

class LooksLayout : public engine::Asset {
 public:
  static constexpr const char* AssetName = "Looks";

  LooksLayout();
  void Read(engine::ContentReader& reader) override;

  // The look of this name, or null.
  const WidgetLook* Find(std::string_view name) const;
  const std::vector<WidgetLook>& Looks() const { return looks_; }

  // The authored looks (or the built-in ones when the content has none): the one of this
  // name, or the plain look (square, no outline) when there is none, which the content check
  // has already refused.
  static const WidgetLook& Named(std::string_view name);
  // Reports every use that names no look of the authored set (or of the built-in one).
  static void CheckUses(const std::vector<LookUse>& uses, engine::ContentProblems& problems);
  // The looks the layouts' built-in values name.
  static std::vector<WidgetLook> Builtin();

 private:
  std::vector<WidgetLook> looks_;
};
