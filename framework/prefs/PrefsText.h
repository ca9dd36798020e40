#pragma once
// Text forms of stored values: the strings that date-times, vectors and quaternions are
// kept as, and the text ToString() gives for each value type.
//
// Floats are written with the fewest significant digits (at most 9) that read back as the
// same float, in the "C" notation ('.' as decimal point, "1e+10", "inf", "nan"), so the text
// is the same on every platform. Parsing takes that notation and assumes the program keeps
// the "C" numeric locale (it never calls setlocale).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "framework/prefs/DateTime.h"

namespace Zarn::HandyPrefs::PrefsText {

inline constexpr char kComponentSeparator = '_';

std::string FormatFloat(float value);
// The whole text must be one number, without white space.
bool ParseFloat(std::string_view text, float& out);
bool ParseInt64(std::string_view text, std::int64_t& out);

// Components joined by "_".
std::string JoinComponents(const float* values, int count);
// Splits at "_" and parses the first `count` parts (later parts are ignored). False, with
// `out` partly written, when there are fewer parts or one of them is not a number.
bool SplitComponents(std::string_view text, float* out, int count);

std::string ToText(std::int32_t value);
std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(const std::string& value);
std::string ToText(const DateTime& value);
std::string ToText(const engine::Vector3& value);
std::string ToText(const engine::Quaternion& value);

}  // namespace Zarn::HandyPrefs::PrefsText
