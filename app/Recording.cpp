/*
 * Turns a recorded session into JSON Lines text and reads such text back, refusing anything it
 * cannot take whole. Writing goes from RecordingText through one builder per kind of line; reading
 * goes from ParseRecording to ReadHeader for the first line and ReadLine for the rest. The two
 * directions share the name tables and must agree on field names, since nothing else ties them
 * together. The readers return a reason as text, empty when all is well, and ParseRecording puts
 * the line number in front of it. Frame order and the end line are checked across lines, through
 * values that ParseRecording carries from one ReadLine call to the next.
 */
#include "app/Recording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/JsonLine.h"
#include "app/PrefsDump.h"
#include "engine/assets/JsonText.h"
#include "engine/core/NumberText.h"

namespace salvo {

namespace {

using engine::InputEvent;
using engine::JsonValue;
using Kind = engine::InputEvent::Kind;

// The position in this table is the number of the engine::Key: writing indexes by the enum and
// reading casts the found index back. A name moved or put in between would make old recordings
// replay other keys.
constexpr std::array<const char*, 6> kKeyNames{"Escape", "F11", "Left", "Right", "Up", "Down"};
// Indexed by InputEvent::Kind in the same way. "screen" and "end" are not in it because they are
// no input events; ReadLine handles them before it looks here.
constexpr std::array<const char*, 5> kEventNames{"down", "move", "up", "cancel", "key"};

std::string FloatText(float value) { return engine::NumberText::General(value, 9); }

std::string ScreenJson(const engine::ScreenShape& s) {
  return "[" + std::to_string(s.width) + "," + std::to_string(s.height) + "," + FloatText(s.dpi) + "]";
}

// A store without keys is written like no store at all, so an empty map comes back from ReadStore
// as nullopt. Other stores are copied into a MemoryStore first, because PrefsJson writes from a
// store and not from a map of values.
std::string StoreJson(const std::optional<engine::StoredValues>& store) {
  if (!store || store->empty()) return "\"fresh\"";
  engine::MemoryStore copy;
  for (const auto& [key, value] : *store) {
    // get_if gives null for a type the value does not hold, so at most one of these three lines
    // sets the key, and its type is kept.
    if (const auto* i = std::get_if<std::int32_t>(&value)) copy.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) copy.SetFloat(key, *f);
    if (const auto* t = std::get_if<std::string>(&value)) copy.SetString(key, *t);
  }
  return PrefsJson(copy);
}

// Zero-padded to a fixed width, which ReadRandom depends on: 16 digits, a colon and 16 digits make
// 33 characters, and with the closing zero they fit the 40 of the buffer. State 42 gives
// 000000000000002a.
std::string RandomText(engine::Random::State s) {
  char text[40];
  std::snprintf(text, sizeof text, "%016llx:%016llx", static_cast<unsigned long long>(s.state),
                static_cast<unsigned long long>(s.increment));
  return text;
}

// The second number starts at 17, just after the colon at 16. When false is returned, `out` may
// already hold the first half.
bool ReadRandom(const std::string& text, engine::Random::State& out) {
  if (text.size() != 33 || text[16] != ':') return false;
  auto hex = [&text](std::size_t from, std::uint64_t& value) {
    const char* first = text.data() + from;
    const auto [end, failed] = std::from_chars(first, first + 16, value, 16);
    // from_chars stops without an error at the first character that is no hex digit, so the end
    // has to be compared too: "12g4" would otherwise pass as 0x12.
    return failed == std::errc() && end == first + 16;
  };
  return hex(0, out.state) && hex(17, out.increment);
}

// The field names here are the ones ReadHeader asks for. A change to the fields that older readers
// cannot take needs a new Recording::kFormat, as that number is what they check first.
std::string HeaderLine(const RecordingStart& s, const engine::ScreenShape& screen) {
  return JsonLine()
      .Text("recording", "salvo input")
      .Int("format", Recording::kFormat)
      .Text("version", s.version)
      .Text("content", s.content)
      .Text("started", s.byAutoPlayer ? "autoplay" : "window")
      .Text("seed", std::to_string(s.seed))
      .Text("random", RandomText(s.random))
      .Text("ads", AdsChoiceName(s.ads))
      .Bool("page", s.page)
      .Bool("save_button", s.saveButton)
      .Raw("screen", ScreenJson(screen))
      .Raw("store", StoreJson(s.store))
      .Str();
}

std::string EventLine(const engine::RecordedEvent& r) {
  JsonLine line;
  line.Int("f", r.frame).Text("ev", kEventNames[static_cast<std::size_t>(r.event.kind)]);
  switch (r.event.kind) {
    case Kind::Key: line.Text("key", kKeyNames[static_cast<std::size_t>(r.event.key)]); break;
    case Kind::Cancel: line.Int("finger", r.event.fingerId); break;
    // Down, move and up all carry a finger and a position; a cancel has only the finger, and a key
    // has neither. ReadLine asks for exactly these fields.
    default:
      line.Int("finger", r.event.fingerId)
          .Raw("x", FloatText(r.event.position.x))
          .Raw("y", FloatText(r.event.position.y));
  }
  return line.Str();
}

std::string ScreenLine(const engine::RecordedScreen& r) {
  return JsonLine()
      .Int("f", r.frame)
      .Text("ev", "screen")
      .Int("width", r.shape.width)
      .Int("height", r.shape.height)
      .Raw("dpi", FloatText(r.shape.dpi))
      .Str();
}

// Reading: each helper sets `problem` on the first thing wrong.
struct LineReader {
  // Held by reference, so the parsed line has to outlive the reader.
  const JsonValue& line;
  std::string problem;

  // Returns null for a missing field as well as for one of the wrong kind. Where a real is wanted
  // a whole number will do, so "y":960 is accepted. An earlier problem is never overwritten, which
  // lets callers read several fields in a row and check once.
  const JsonValue* Field(std::string_view key, JsonValue::Kind kind, const char* what) {
    const JsonValue* v = line.Find(key);
    const bool fits = v && (v->Type() == kind || (kind == JsonValue::Kind::Real && v->IsNumber()));
    if (!fits && problem.empty()) problem = "\"" + std::string(key) + "\" must be " + what;
    return fits ? v : nullptr;
  }
  // A missing field gives `min`, but a value out of range is returned as it is. Callers must
  // therefore look at `problem` before they use the result.
  std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) {
    const JsonValue* v = Field(key, JsonValue::Kind::Integer, "a whole number");
    if (!v) return min;
    if ((v->Integer() < min || v->Integer() > max) && problem.empty()) {
      problem = "\"" + std::string(key) + "\" must be from " + std::to_string(min) + " to " + std::to_string(max);
    }
    return v->Integer();
  }
  float Float(std::string_view key) {
    const JsonValue* v = Field(key, JsonValue::Kind::Real, "a number");
    const double d = v ? v->Number() : 0.0;
    // The check is made after narrowing: 1e39 is a finite double but too large for a float.
    if (v && !std::isfinite(static_cast<float>(d)) && problem.empty()) problem = "\"" + std::string(key) + "\" is out of range";
    return static_cast<float>(d);
  }
  std::string Text(std::string_view key) {
    const JsonValue* v = Field(key, JsonValue::Kind::String, "a text");
    return v ? v->Text() : std::string();
  }
};

// `out` is written only when all three numbers pass. The limits for width and height are the same
// 1 to 100000 that ReadLine uses for a later screen change.
bool ReadScreen(const JsonValue* v, engine::ScreenShape& out) {
  if (!v || !v->IsArray() || v->Size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(*v)[i].IsNumber()) return false;
  }
  const JsonValue& w = (*v)[0];
  const JsonValue& h = (*v)[1];
  if (w.Type() != JsonValue::Kind::Integer || h.Type() != JsonValue::Kind::Integer) return false;
  if (w.Integer() < 1 || w.Integer() > 100000 || h.Integer() < 1 || h.Integer() > 100000) return false;
  const double dpi = (*v)[2].Number();
  // Written as a negated range so that a value that is not a number fails as well.
  if (!(dpi > 0 && dpi < 100000)) return false;
  out = {static_cast<int>(w.Integer()), static_cast<int>(h.Integer()), static_cast<float>(dpi)};
  return true;
}

// Returns the reason, or an empty text on success. The values are gathered in a local map and
// moved out at the end, so a bad entry leaves `out` as it was.
std::string ReadStore(const JsonValue* v, std::optional<engine::StoredValues>& out) {
  if (!v) return "\"store\" must be \"fresh\" or an object of keys";
  if (v->IsString() && v->Text() == "fresh") {
    out.reset();
    return "";
  }
  if (!v->IsObject()) return "\"store\" must be \"fresh\" or an object of keys";
  engine::StoredValues values;
  for (std::size_t i = 0; i < v->Size(); ++i) {
    const std::string& key = v->Keys()[i];
    const JsonValue& entry = (*v)[i];
    const JsonValue* type = entry.Find("type");
    const JsonValue* value = entry.Find("value");
    const std::string bad = "store key \"" + key + "\" must be {\"type\": int, float or string, \"value\": ...}";
    if (!type || !type->IsString() || !value) return bad;
    // A whole number outside 32 bits, such as 3000000000 with type "int", matches no branch and
    // ends at `bad`. Without the range test the cast would store a different number.
    if (type->Text() == "int" && value->Type() == JsonValue::Kind::Integer && value->Integer() >= INT32_MIN &&
        value->Integer() <= INT32_MAX) {
      values.emplace(key, static_cast<std::int32_t>(value->Integer()));
    } else if (type->Text() == "float" && value->IsNumber()) {
      values.emplace(key, static_cast<float>(value->Number()));
    } else if (type->Text() == "string" && value->IsString()) {
      values.emplace(key, value->Text());
    } else {
      return bad;
    }
  }
  out = std::move(values);
  return "";
}

std::string ReadHeader(const JsonValue& line, RecordingStart& start, engine::ScreenShape& screen) {
  const JsonValue* tag = line.Find("recording");
  if (!line.IsObject() || !tag || !tag->IsString() || tag->Text() != "salvo input") {
    return "not a recording of this game's input (the first line has no \"recording\":\"salvo input\")";
  }
  LineReader r{line, ""};
  const std::int64_t format = r.Integer("format", 0, 1'000'000);
  // Checked before the other fields are read, so a recording of another format is refused for its
  // format and not for a field that format may lack.
  if (r.problem.empty() && format != Recording::kFormat) {
    return "recording format " + std::to_string(format) + ", this program reads format " + std::to_string(Recording::kFormat);
  }
  start.version = r.Text("version");
  start.content = r.Text("content");
  const std::string started = r.Text("started");
  const std::string seed = r.Text("seed");
  const std::string random = r.Text("random");
  const std::string ads = r.Text("ads");
  const JsonValue* page = r.Field("page", JsonValue::Kind::Boolean, "true or false");
  const JsonValue* button = r.Field("save_button", JsonValue::Kind::Boolean, "true or false");
  // `page` and `button` are null only when Field has set a problem, so after this return both can
  // be dereferenced.
  if (!r.problem.empty()) return r.problem;
  // The whole text must be used up and fit 64 bits: "42x" stops early and is refused, and so is
  // 18446744073709551616, one above the largest value.
  const auto [end, failed] = std::from_chars(seed.data(), seed.data() + seed.size(), start.seed);
  if (seed.empty() || failed != std::errc() || end != seed.data() + seed.size()) return "\"seed\" must be a whole number as text";
  if (started != "window" && started != "autoplay") return "\"started\" must be window or autoplay";
  start.byAutoPlayer = started == "autoplay";
  if (!ReadRandom(random, start.random)) return "\"random\" must be two 16-digit hex numbers, \"<state>:<increment>\"";
  if (ads != "always" && ads != "never" && ads != "alternate") return "\"ads\" must be always, never or alternate";
  // The line above has let only three names through, so the last choice here can only mean
  // "always".
  start.ads = ads == "never" ? AdsChoice::Never : ads == "alternate" ? AdsChoice::Alternate : AdsChoice::Always;
  start.page = page->Boolean();
  start.saveButton = button->Boolean();
  if (!ReadScreen(line.Find("screen"), screen)) return "\"screen\" must be [width, height, dpi]";
  return ReadStore(line.Find("store"), start.store);
}

// Gives -1 for a name not in the table; that must be caught before the result is cast to an enum.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  return -1;
}

// One line after the first; `ended` is set by the end line.
std::string ReadLine(const JsonValue& line, Recording& out, std::int64_t& lastFrame, bool& ended) {
  if (!line.IsObject()) return "must be a JSON object";
  LineReader r{line, ""};
  const std::int64_t frame = r.Integer("f", 1, Recording::kMaxFrames);
  const std::string ev = r.Text("ev");
  if (!r.problem.empty()) return r.problem;
  // Equal frames are fine, since several events can fall in one frame. After frame 31, another 31
  // passes and 30 is refused. The end line goes through this check too, so the last frame cannot
  // lie before an event.
  if (frame < lastFrame) return "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame);
  lastFrame = frame;
  if (ev == "end") {
    ended = true;
    out.input.endFrame = frame;
    return "";
  }
  if (ev == "screen") {
    engine::RecordedScreen screen{frame, {}};
    screen.shape.width = static_cast<int>(r.Integer("width", 1, 100000));
    screen.shape.height = static_cast<int>(r.Integer("height", 1, 100000));
    screen.shape.dpi = r.Float("dpi");
    if (r.problem.empty() && !(screen.shape.dpi > 0)) r.problem = "\"dpi\" must be above 0";
    // Added only when the whole line was good, as with the events below.
    if (r.problem.empty()) out.input.screens.push_back(screen);
    return r.problem;
  }
  const int kind = IndexOf(kEventNames, ev);
  if (kind < 0) return "unknown event \"" + ev + "\"";
  engine::RecordedEvent recorded{frame, {}};
  InputEvent& e = recorded.event;
  e.kind = static_cast<Kind>(kind);
  if (e.kind == Kind::Key) {
    const int key = IndexOf(kKeyNames, r.Text("key"));
    // A missing "key" also gives -1, but then `problem` already says so and is kept.
    if (r.problem.empty() && key < 0) r.problem = "unknown key \"" + r.Text("key") + "\"";
    // The 0 only keeps the cast within the enum; with a problem set the event is not added.
    e.key = static_cast<engine::Key>(key < 0 ? 0 : key);
  } else {
    e.fingerId = static_cast<int>(r.Integer("finger", 0, 1'000'000));
    // Braces evaluate from left to right, so when both are bad it is "x" that gets reported.
    if (e.kind != Kind::Cancel) e.position = {r.Float("x"), r.Float("y")};
  }
  if (r.problem.empty()) out.input.events.push_back(recorded);
  return r.problem;
}

}  // namespace

// Merges two lists, each of which must already be in frame order, or ParseRecording will refuse
// the result. At the same frame the screen comes first: events at 31 and 40 with a screen at 40
// give event 31, screen 40, event 40.
std::string RecordingText(const Recording& recording) {
  const engine::InputRecording& input = recording.input;
  std::string text = HeaderLine(recording.start, input.startScreen) + "\n";
  std::size_t screen = 0;
  for (const engine::RecordedEvent& e : input.events) {
    while (screen < input.screens.size() && input.screens[screen].frame <= e.frame) {
      text += ScreenLine(input.screens[screen++]) + "\n";
    }
    text += EventLine(e) + "\n";
  }
  // Screen changes after the last event, or all of them when there was no event.
  for (; screen < input.screens.size(); ++screen) text += ScreenLine(input.screens[screen]) + "\n";
  text += JsonLine().Int("f", input.endFrame).Text("ev", "end").Str() + "\n";
  return text;
}

// `out` is cleared first and filled line by line, so after a false it may hold part of a recording
// and should not be used.
bool ParseRecording(const std::string& text, Recording& out, std::string& error) {
  out = Recording{};
  std::size_t at = 0;
  int number = 0;
  std::int64_t lastFrame = 1;
  bool ended = false;
  while (at < text.size()) {
    std::size_t next = text.find('\n', at);
    // The last line may lack its newline. With one, `at` lands exactly on the size and the loop
    // ends, so no empty line is counted after it.
    if (next == std::string::npos) next = text.size();
    const std::string lineText = text.substr(at, next - at);
    at = next + 1;
    ++number;
    auto fail = [&](const std::string& reason) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    };
    // Comes before the parsing, so even a blank line after the end line is refused.
    if (ended) return fail("comes after the end line");
    JsonValue line;
    std::string jsonError;
    if (!engine::ParseJson(lineText, line, jsonError)) return fail(jsonError);
    const std::string problem = number == 1 ? ReadHeader(line, out.start, out.input.startScreen)
                                            : ReadLine(line, out, lastFrame, ended);
    if (!problem.empty()) return fail(problem);
  }
  if (number == 0) {
    error = "line 1: the file is empty";
    return false;
  }
  if (!ended) {
    error = "line " + std::to_string(number) + ": the recording stops before its end line (cut short?)";
    return false;
  }
  return true;
}

}  // namespace salvo
