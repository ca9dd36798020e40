/*
 * Turns numbers and short float arrays into text and back. JoinComponents relies on FormatFloat
 * and SplitComponents on ParseFloat, so a change to the float notation must be made on both sides.
 * The two number parsers accept a text only when it is consumed whole, and set their output only
 * on success.
 */
#include "framework/prefs/PrefsText.h"

#include <charconv>
#include <cctype>
#include <cmath>

#include "engine/core/NumberText.h"

namespace Zarn::HandyPrefs::PrefsText {

std::string FormatFloat(float value) {
  // Handled first because NaN never equals itself, so the comparison in the loop below could not
  // succeed for it.
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  // Nine significant digits always read back exactly; fewer usually do.
  std::string text;
  // Stops at the first precision that reads back equal: 1.25 fails with one and two digits and
  // stops at three.
  for (int digits = 1; digits <= 9; ++digits) {
    text = engine::NumberText::General(value, digits);
    if (engine::NumberText::ParseFloat(text.c_str()) == value) break;
  }
  return text;
}

bool ParseFloat(std::string_view text, float& out) {
  // Parsing would skip leading white space; nothing this system writes has any.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  // The parser needs a terminating null, which a part cut from a longer text does not have.
  std::string copy(text);
  const char* end = nullptr;
  float parsed = engine::NumberText::ParseFloat(copy.c_str(), &end);
  // Refuses trailing characters: "1.5x" stops at the x, short of the end.
  if (end != copy.c_str() + copy.size()) return false;
  out = parsed;
  return true;
}

bool ParseInt64(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  std::int64_t parsed = 0;
  // Accepts a minus sign but no plus sign or leading white space; a number out of range comes back
  // as an error.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = parsed;
  return true;
}

std::string JoinComponents(const float* values, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += kComponentSeparator;
    text += FormatFloat(values[i]);
  }
  return text;
}

bool SplitComponents(std::string_view text, float* out, int count) {
  std::size_t start = 0;
  for (int i = 0; i < count; ++i) {
    // For "1_2" and a count of 3, start is 4 after the second part, past the size of 3, so the
    // third part is missing. "1_2_" passes this test, but its empty third part fails in
    // ParseFloat.
    if (start > text.size()) return false;
    std::size_t end = text.find(kComponentSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    if (!ParseFloat(text.substr(start, end - start), out[i])) return false;
    start = end + 1;
  }
  return true;
}

std::string ToText(std::int32_t value) { return std::to_string(value); }
std::string ToText(bool value) { return value ? "true" : "false"; }
std::string ToText(float value) { return FormatFloat(value); }
std::string ToText(const std::string& value) { return value; }
std::string ToText(const DateTime& value) { return value.ToText(); }

std::string ToText(const engine::Vector3& value) {
  return "(" + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ", " + FormatFloat(value.z) + ")";
}

std::string ToText(const engine::Quaternion& value) {
  return "(" + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ", " + FormatFloat(value.z) + ", " +
         FormatFloat(value.w) + ")";
}

}  // namespace Zarn::HandyPrefs::PrefsText
