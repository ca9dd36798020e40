#include "engine/assets/JsonText.h"

namespace engine {

namespace {

// Walks the text only to learn where and why parsing fails; builds nothing.
struct ErrorFinder : nlohmann::json_sax<nlohmann::json> {
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) override {
    std::string what = ex.what();
    // Keep the parser's reason, drop its internal prefix.
    auto colon = what.rfind(": ");
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    message = "invalid JSON at byte " + std::to_string(position) + ": " + reason;
    return false;
  }
};

}  // namespace

bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error) {
  out = nlohmann::json::parse(text, nullptr, false);
  if (!out.is_discarded()) return true;
  ErrorFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  error = finder.message.empty() ? "invalid JSON" : finder.message;
  return false;
}

}  // namespace engine
