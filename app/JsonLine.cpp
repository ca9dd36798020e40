#include "app/JsonLine.h"

#include <cmath>

#include "engine/assets/JsonWriter.h"
#include "engine/core/NumberText.h"

namespace salvo {

JsonLine& JsonLine::Key(std::string_view key) {
  // An empty body means this is the first member, which takes no comma.
  if (!body.empty()) body += ',';
  body += Quote(key);
  body += ':';
  return *this;
}

JsonLine& JsonLine::Int(std::string_view key, long long value) {
  Key(key).body += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Real(std::string_view key, double value, int decimals) {
  Key(key).body += RealText(value, decimals);
  return *this;
}

JsonLine& JsonLine::Bool(std::string_view key, bool value) {
  Key(key).body += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
  Key(key).body += Quote(value);
  return *this;
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) {
  Key(key).body += json;
  return *this;
}

std::string JsonLine::Quote(std::string_view text) {
  std::string out;
  engine::AppendJsonString(out, text);
  return out;
}

std::string JsonLine::RealText(double value, int decimals) {
  // JSON has no NaN or infinity; a value that is not finite is written as 0.
  if (!std::isfinite(value)) value = 0.0;
  // Rounding can itself make a negative zero: -0.001 at 2 decimals gives "-0.00" and loses its
  // sign below, while -0.01 keeps it.
  std::string out = engine::NumberText::Fixed(value, decimals);
  // "-0.00" and "0.00" are the same value; one spelling keeps traces comparable.
  if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

}  // namespace salvo
