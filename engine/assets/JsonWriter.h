#pragma once
// Compact JSON text: no spaces, an object's members in its key order.
//
// Strings: '"' and '\' are escaped, as are control characters (\b \t \n \f \r by name, the
// others as \u001f); other bytes are copied, UTF-8 staying as it is. A byte that cannot
// belong to well-formed UTF-8 becomes U+FFFD, as does a sequence cut short (its bytes are
// dropped, and the byte that cut it is read again).
// Reals: the fewest digits that read back as the same double, with a decimal point or an
// exponent so they read as reals ("2.0", "0.1", "1e-05", "1.5e+16"); -0 is "-0.0"; a value
// that is not finite is written null.

#include <string>
#include <string_view>

#include "engine/assets/JsonValue.h"

namespace engine {

std::string WriteJson(const JsonValue& value);

void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonReal(std::string& out, double value);

}  // namespace engine
