/*
 * Reads layout values with range checks. Values are read into a local first and assigned to `out`
 * only when the test passes, so a refused value leaves the earlier one in place and a problem in
 * the reader. The colour, fraction and size readers share AllAllowed and differ in the predicate
 * they pass.
 */
#include "game/scenes/LayoutReading.h"

#include <vector>

#include "engine/core/Function.h"
#include "engine/core/NumberText.h"

namespace {

// Reports the first value `allowed` refuses, under key/index: "value <v> <refusal>".
bool AllAllowed(engine::ContentReader& reader, std::string_view key, const std::vector<float>& values,
                const engine::Function<bool(float)>& allowed, const char* refusal) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (allowed(values[i])) continue;
    reader.Problem(std::string(key) + "/" + std::to_string(i), "value " + LayoutReading::Describe(values[i]) + " " + refusal);
    return false;
  }
  return true;
}

// These tests state what is allowed, not what is refused: NaN fails such comparisons and is
// therefore refused.
bool IsFraction(float v) { return v >= 0.0f && v <= 1.0f; }
bool IsNotNegative(float v) { return v >= 0.0f; }
bool IsPositive(float v) { return v > 0.0f; }

}  // namespace

std::string LayoutReading::Describe(float value) {
  // %g is the stream's default float form: six significant digits.
  return engine::NumberText::General(value);
}

void LayoutReading::ReadColor(engine::ContentReader& reader, std::string_view key, engine::Color& out) {
  if (!reader.Has(key)) return;
  // Comparing the problem count before and after shows whether the read itself failed, so one bad
  // value is not reported twice.
  std::size_t before = reader.Problems().Count();
  std::vector<float> channels;
  reader.Read(key, channels);
  if (reader.Problems().Count() != before) return;  // not an array of numbers: already reported
  if (channels.size() != 3 && channels.size() != 4) {
    reader.Problem(key, "a colour needs 3 or 4 channels, found " + std::to_string(channels.size()));
    return;
  }
  // A bad channel is named by its index: [0.2, 1.5, 0] is reported under key/1. Three good
  // channels get alpha 1.
  if (!AllAllowed(reader, key, channels, IsFraction, "is outside 0..1 (a colour channel)")) return;
  out = engine::Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
}

void LayoutReading::ReadFraction(engine::ContentReader& reader, std::string_view key, engine::Vector2& out) {
  // The copy starts as the current value, so if the read sets nothing, that value is checked and
  // put back.
  engine::Vector2 value = out;
  reader.Read(key, value);
  if (AllAllowed(reader, key, {value.x, value.y}, IsFraction, "is outside 0..1 (a fraction of the parent's rectangle)")) {
    out = value;
  }
}

void LayoutReading::ReadSize(engine::ContentReader& reader, std::string_view key, engine::Vector2& out) {
  engine::Vector2 value = out;
  reader.Read(key, value);
  if (AllAllowed(reader, key, {value.x, value.y}, IsNotNegative, "is below 0 (a size cannot be negative)")) out = value;
}

void LayoutReading::ReadPositiveSize(engine::ContentReader& reader, std::string_view key, engine::Vector3& out) {
  engine::Vector3 value = out;
  reader.Read(key, value);
  // Zero is refused here, although ReadSize allows it.
  if (AllAllowed(reader, key, {value.x, value.y, value.z}, IsPositive, "is not above 0 (a size must be positive)")) {
    out = value;
  }
}

void LayoutReading::ReadText(engine::ContentReader& reader, std::string_view key, std::string& out) {
  if (!reader.Has(key)) return;
  std::size_t before = reader.Problems().Count();
  std::string value;
  reader.Read(key, value);
  if (reader.Problems().Count() != before) return;  // not a string: already reported
  // A missing key keeps the earlier text, but a key that is present must not be empty.
  if (value.empty()) {
    reader.Problem(key, "a text is needed here");
    return;
  }
  out = value;
}
