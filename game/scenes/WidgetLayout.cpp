/*
 * Reads a widget's rectangle and the values its `parts` bits select, reporting unknown fonts and
 * missing looks as content problems. Each look read is also noted with the LookUseRecorder alive
 * at that moment, found through one shared pointer, so a recorder has to exist before the reads it
 * is to catch.
 */
#include "game/scenes/WidgetLayout.h"

#include "game/scenes/LayoutReading.h"

namespace {

// Null while no recorder lives. The list belongs to the recorder's creator and must outlive the
// recorder.
std::vector<LookUse>* recording = nullptr;

// The authored font names and the renderer's asset names, in the same order.
constexpr std::string_view kFontNames[] = {"body", "display", "icons"};
const char* const kFontAssets[] = {engine::fonts::kBody, engine::fonts::kDisplay, engine::fonts::kIcons};

// An absent or unknown font leaves `font` as it was; only the unknown one is a problem.
void ReadFont(engine::ContentReader& r, std::string& font) {
  if (!r.Has("font")) return;
  std::string name;
  r.Read("font", name);
  for (std::size_t i = 0; i < std::size(kFontNames); ++i) {
    if (name == kFontNames[i]) {
      font = kFontAssets[i];
      return;
    }
  }
  r.Problem("font", "unknown font \"" + name + "\" (body, display or icons)");
}

void ReadLook(engine::ContentReader& r, std::string& look) {
  if (!r.Has("look")) {
    r.Problem("look", "a widget with an image needs a look (a name of Looks)");
    return;
  }
  std::string name;
  r.Read("look", name);
  if (name.empty()) {
    r.Problem("look", "a widget with an image needs a look (a name of Looks)");
    return;
  }
  look = name;
  LookUseRecorder::Note(r, "look", look);
}

}  // namespace

void WidgetLayout::Read(engine::ContentReader& screen, std::string_view key, unsigned parts) {
  screen.ReadObject(key, [this, parts](engine::ContentReader& r) {
    LayoutReading::ReadFraction(r, "anchor", anchor);
    r.Read("position", position);
    LayoutReading::ReadSize(r, "size", size);
    if (parts & WidgetParts::Image) LayoutReading::ReadColor(r, "color", color);
    if (parts & WidgetParts::Look) ReadLook(r, look);
    if (parts & WidgetParts::Text) LayoutReading::ReadText(r, "text", text);
    if (parts & WidgetParts::Font) {
      r.Read("fontSize", fontSize, 1, 512);
      ReadFont(r, font);
      LayoutReading::ReadColor(r, "textColor", textColor);
      r.Read("textOutline", textOutline, 0.0f, 64.0f);
      LayoutReading::ReadColor(r, "textOutlineColor", textOutlineColor);
    }
    if (parts & WidgetParts::Fill) LayoutReading::ReadColor(r, "fillColor", fillColor);
    // Comes after all the reads, because a field nobody has read by then counts as unknown.
    r.Finish();
  });
}

LookUseRecorder::LookUseRecorder(std::vector<LookUse>& uses) : previous_(recording) {
  uses.clear();  // a record read again notes its looks afresh
  recording = &uses;
}

// Hands recording back to the outer recorder, or to none, so nested recorders must end in reverse
// order of their creation.
LookUseRecorder::~LookUseRecorder() { recording = previous_; }

void LookUseRecorder::Note(const engine::ContentReader& reader, std::string_view key, const std::string& name) {
  // Outside a recorder a widget still gets its look; the use just goes unnoted.
  if (!recording) return;
  std::string path = reader.JsonPath() + "/" + std::string(key);
  recording->push_back({reader.File(), path, name});
}
