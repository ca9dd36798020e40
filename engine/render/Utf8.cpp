#include "engine/render/Utf8.h"

namespace engine {

namespace {

// How many continuation bytes follow a lead byte, and the bits it carries; -1 for a byte
// that cannot start a sequence.
int ContinuationCount(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) { bits = lead; return 0; }
  if (lead >= 0xC2 && lead <= 0xDF) { bits = lead & 0x1F; return 1; }
  if (lead >= 0xE0 && lead <= 0xEF) { bits = lead & 0x0F; return 2; }
  if (lead >= 0xF0 && lead <= 0xF4) { bits = lead & 0x07; return 3; }
  return -1;
}

constexpr char32_t kSmallestOf[4] = {0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  char32_t value = 0;
  const int count = ContinuationCount(static_cast<unsigned char>(text[at]), value);
  ++at;
  if (count < 0) return kReplacementCharacter;
  std::size_t next = at;
  for (int i = 0; i < count; ++i, ++next) {
    if (next >= text.size()) return kReplacementCharacter;
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    value = (value << 6) | (byte & 0x3F);
  }
  if (value < kSmallestOf[count] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return kReplacementCharacter;
  }
  at = next;
  return value;
}

}  // namespace engine
