#include "engine/assets/JsonWriter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

// How many bytes follow a lead byte, and the range the first of them must be in.
struct Utf8Lead {
  int tail = -1;  // -1: not a lead byte
  // The full range of a continuation byte; LeadOf narrows it for the leads that need it.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

// C0, C1 and F5 upwards are no leads. The narrowed ranges shut out overlong forms (after E0 and
// F0), surrogates (after ED) and values above U+10FFFF (after F4). ED must be tested before the E1
// to EF range, which contains it.
Utf8Lead LeadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {1};
  if (c == 0xE0) return {2, 0xA0};
  if (c == 0xED) return {2, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {2};
  if (c == 0xF0) return {3, 0x90};
  if (c >= 0xF1 && c <= 0xF3) return {3};
  if (c == 0xF4) return {3, 0x80, 0x8F};
  return {};
}

// Takes ASCII only: AppendJsonString sends bytes from 0x80 up through SequenceAt instead.
void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  if (c <= 0x1F) {
    out += "\\u" + NumberText::Hex(c, 4);
  } else {
    out.push_back(static_cast<char>(c));
  }
}

// The length of the well-formed UTF-8 sequence at `at`, or the count of its bytes before
// the one that breaks it, negated (0 for a byte that starts nothing).
int SequenceAt(std::string_view text, std::size_t at) {
  Utf8Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
  if (lead.tail < 0) return 0;
  for (int i = 1; i <= lead.tail; ++i) {
    if (at + i >= text.size()) return -i;
    auto c = static_cast<unsigned char>(text[at + i]);
    unsigned char low = i == 1 ? lead.low : 0x80;
    unsigned char high = i == 1 ? lead.high : 0xBF;
    if (c < low || c > high) return -i;
  }
  return lead.tail + 1;
}

// A positive decimal d.ddd x 10^exponent, by its significant digits.
struct Decimal {
  std::string digits;
  int exponent = 0;

  // From a Scientific text: d[.ddd]e[+-]x.
  static Decimal Of(const std::string& text) {
    Decimal d;
    const char* e = std::strchr(text.c_str(), 'e');
    for (const char* p = text.c_str(); p < e; ++p) {
      if (*p != '.') d.digits.push_back(*p);
    }
    d.exponent = std::atoi(e + 1);
    return d;
  }

  std::string Text() const {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + (exponent < 0 ? "e-" : "e+") + NumberText::Decimal(std::abs(exponent), 2);
  }

  // These digits, the exact rounding of a value to their count, rounded again to `count`
  // digits give the value's own rounding to `count` digits, unless the digits cut off are
  // exactly 5 then zeros: the value may then lie on either side of the halfway point (or on
  // it), and its own rounding is one of the two cuts.
  bool TiesAt(int count) const {
    const std::size_t keep = static_cast<std::size_t>(count);
    return digits[keep] == '5' && digits.find_first_not_of('0', keep + 1) == std::string::npos;
  }
  Decimal Cut(int count, bool up) const {
    Decimal out{digits.substr(0, static_cast<std::size_t>(count)), exponent};
    if (!up) return out;
    std::size_t i = out.digits.size();
    while (i > 0 && out.digits[i - 1] == '9') out.digits[--i] = '0';
    if (i > 0) {
      ++out.digits[i - 1];
    } else {
      out.digits[0] = '1';  // 9.99 became 10.0: one digit more before the point
      ++out.exponent;
    }
    return out;
  }
};

// The value is 0.DIGITS times ten to the power of point. Digits "2" with point 1 give 2.0, "125"
// with 1 give 1.25, "1" with -3 give 0.0001 and "15" with 17 give 1.5e+16.
void AppendDigitsAsReal(std::string& out, const std::string& digits, int point) {
  const int k = static_cast<int>(digits.size());
  if (k <= point && point <= 15) {
    out += digits + std::string(static_cast<std::size_t>(point - k), '0') + ".0";
  } else if (0 < point && point <= 15) {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  } else if (-4 < point && point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    // The exponent form has one digit before the point where 0.DIGITS has none, hence one less:
    // point -4 becomes e-05.
    int exponent = point - 1;
    out += exponent < 0 ? "e-" : "e+";
    out += NumberText::Decimal(std::abs(exponent), 2);
  }
}

void AppendValue(std::string& out, const JsonValue& value) {
  switch (value.Type()) {
    case JsonValue::Kind::Null: out += "null"; return;
    case JsonValue::Kind::Boolean: out += value.Boolean() ? "true" : "false"; return;
    case JsonValue::Kind::Integer: out += std::to_string(value.Integer()); return;
    // Kept apart from Integer so that a whole Real is written 2.0 and reads back as a Real.
    case JsonValue::Kind::Real: AppendJsonReal(out, value.Number()); return;
    case JsonValue::Kind::String: AppendJsonString(out, value.Text()); return;
    case JsonValue::Kind::Array:
      out.push_back('[');
      for (std::size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) out.push_back(',');
        AppendValue(out, value[i]);
      }
      out.push_back(']');
      return;
    case JsonValue::Kind::Object:
      out.push_back('{');
      for (std::size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) out.push_back(',');
        AppendJsonString(out, value.Keys()[i]);
        out.push_back(':');
        AppendValue(out, value[i]);
      }
      out.push_back('}');
      return;
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      AppendEscaped(out, c);
      ++i;
      continue;
    }
    int length = SequenceAt(text, i);
    if (length > 0) {
      out.append(text.substr(i, static_cast<std::size_t>(length)));
      i += static_cast<std::size_t>(length);
    } else {
      out += "\xEF\xBF\xBD";
      // At least one byte is consumed, so the loop ends on any input.
      i += length == 0 ? 1 : static_cast<std::size_t>(-length);
    }
  }
  out.push_back('"');
}

void AppendJsonReal(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (std::signbit(value)) out.push_back('-');
  value = std::fabs(value);
  if (value == 0) {
    out += "0.0";
    return;
  }
  // The fewest significant digits that read back as the value, each count rounded from the
  // value itself (17 always do). Printing at full length once and rounding that text is
  // much cheaper than printing the value at every count.
  const Decimal all = Decimal::Of(NumberText::Scientific(value, 16));
  auto readsBack = [value](const Decimal& d) { return NumberText::ParseDouble(d.Text().c_str()) == value; };
  // Whether the value rounded to `count` digits reads back, with that rounding.
  auto readsBackAt = [&](int count, Decimal& rounded) {
    if (count == 17) {
      rounded = all;
      return true;
    }
    if (!all.TiesAt(count)) {
      rounded = all.Cut(count, all.digits[static_cast<std::size_t>(count)] >= '5');
      return readsBack(rounded);
    }
    // When neither cut reads back, neither does the value's own rounding.
    if (!readsBack(all.Cut(count, false)) && !readsBack(all.Cut(count, true))) return false;
    rounded = Decimal::Of(NumberText::Scientific(value, count - 1));
    return readsBack(rounded);
  };
  // The doubles that read as the value lie evenly about it, except below a power of two
  // (half as far): elsewhere a count that reads back makes every longer one read back too
  // (its rounding is no farther from the value), and the fewest are found by halving.
  int frexpExponent = 0;
  const bool powerOfTwo = std::frexp(value, &frexpExponent) == 0.5;
  Decimal shortest = all;
  int low = 1;
  int high = 17;
  while (low < high) {
    const int count = powerOfTwo ? low : (low + high) / 2;
    Decimal rounded;
    if (readsBackAt(count, rounded)) {
      high = count;
      shortest = std::move(rounded);
    } else {
      low = count + 1;
    }
  }
  AppendDigitsAsReal(out, shortest.digits, shortest.exponent + 1);
}

std::string WriteJson(const JsonValue& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

}  // namespace engine
