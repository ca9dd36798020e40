#pragma once
// JsonLine: builds one JSON object as text, keys in the order they are added. Numbers are
// written with fixed formats (integers in decimal, reals with a fixed count of decimals and
// never as "-0"), so the same values give the same bytes on every run and platform. Strings
// are escaped by the engine's JSON writer.

#include <string>
#include <string_view>

namespace salvo {

class JsonLine {
 public:
  JsonLine& Int(std::string_view key, long long value);
  JsonLine& Real(std::string_view key, double value, int decimals);
  JsonLine& Bool(std::string_view key, bool value);
  JsonLine& Text(std::string_view key, std::string_view value);
  // `json` must already be valid JSON (an array or object made with these helpers).
  JsonLine& Raw(std::string_view key, std::string_view json);

  // The object, "{...}".
  std::string Str() const { return "{" + body + "}"; }

  static std::string Quote(std::string_view text);
  static std::string RealText(double value, int decimals);

 private:
  JsonLine& Key(std::string_view key);

  std::string body;
};

}  // namespace salvo
