#pragma once
// Utf8: reading code points out of UTF-8 text. A malformed sequence (a stray continuation
// byte, a truncated or overlong sequence, a surrogate, a value past U+10FFFF) reads as one
// U+FFFD per offending byte, so a broken text still lays out and never stops the reader.

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at text[at]; `at` moves past it (at least one byte). `at` must
// be inside the text.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine
