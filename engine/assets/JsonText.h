#pragma once
// JSON parsing without exceptions, with a readable error for files that do not parse
// ("invalid JSON at byte 120: unexpected end of input").

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Returns false and fills `error` when `text` is not valid JSON.
bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error);

}  // namespace engine
