#pragma once
// JSON text to a JsonValue, with a readable error for text that does not parse
// ("invalid JSON at byte 31: syntax error while parsing value - unexpected end of input;
// expected '[', '{', or a literal").
//
// The text is one value with optional whitespace around it (a UTF-8 byte order mark may
// lead); a zero byte ends the text as its end does. Strings must be well-formed UTF-8 and
// numbers finite doubles. The byte of an error counts the bytes read up to and including the
// one that made it an error, the end of the text counting as one. A lexical error (a bad
// literal, string or number) is described by the bytes read for it, in quotes, with control
// characters written <U+000A>.

#include <string>

#include "engine/assets/JsonValue.h"

namespace engine {

// Returns false and fills `error` when `text` is not valid JSON; `out` is then null. A key
// given twice in one object is refused (its path, e.g. "/levels/3/reward", goes to
// `errorPath` when given), and so is a number too close to zero for a double ("1e-400").
bool ParseJson(const std::string& text, JsonValue& out, std::string& error, std::string* errorPath = nullptr);

}  // namespace engine
