/*
 * Checks JSON reading and writing by exact text: which error a bad input gives, which value a good
 * one becomes, and which bytes a value is written as. Parsed and ErrorOf wrap the parser for
 * inputs that must succeed or fail, and the reader also serves to prove that written text reads
 * back unchanged. Real numbers get a second, independent check, in which the C library's snprintf
 * and strtod work out the shortest digits and the writer has to agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/JsonWriter.h"

using engine::JsonValue;

namespace {

// Uses EXPECT because an ASSERT can't be used in a function that returns a value. After a failed
// parse the caller goes on with whatever value holds.
JsonValue Parsed(const std::string& text) {
  JsonValue value;
  std::string error;
  EXPECT_TRUE(engine::ParseJson(text, value, error)) << text << ": " << error;
  return value;
}

std::string ErrorOf(const std::string& text) {
  // Starts as a number so that the IsNull check proves a failed parse resets the value rather than
  // leaving it alone.
  JsonValue value = 1;
  std::string error;
  EXPECT_FALSE(engine::ParseJson(text, value, error)) << text;
  EXPECT_TRUE(value.IsNull());
  return error;
}

}  // namespace

TEST(JsonTextTest, ErrorsNameTheByteAndWhatWasWrong) {
  // Bytes count from 1, and a syntax error names the last byte of the unexpected token: in {"a": 1
  // "b": 2} the string "b" fills bytes 9 to 11, so the error says 11. Input that ends too early is
  // placed one past its end, so empty text fails at byte 1. The text is a std::string so that one
  // case can contain a zero byte. A duplicate key gives no byte, only the key.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "invalid JSON at byte 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {R"({"decks": )", "invalid JSON at byte 11: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"[1, 2,]", "invalid JSON at byte 7: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
      {R"({"a" 1})", "invalid JSON at byte 6: syntax error while parsing object separator - unexpected number literal; expected ':'"},
      {"{1: 2}", "invalid JSON at byte 2: syntax error while parsing object key - unexpected number literal; expected string literal"},
      {R"({"a": 1,})", "invalid JSON at byte 9: syntax error while parsing object key - unexpected '}'; expected string literal"},
      {"[1 2]", "invalid JSON at byte 4: syntax error while parsing array - unexpected number literal; expected ']'"},
      {R"({"a": 1 "b": 2})", "invalid JSON at byte 11: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"01", "invalid JSON at byte 2: syntax error while parsing value - unexpected number literal; expected end of input"},
      {std::string("[\0]", 3), "invalid JSON at byte 2: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      // Lexical errors show the bytes read since the string or number began (a literal's
      // bytes join those before it), cut after the last ": " among them.
      {R"({"a": tru})", "invalid JSON at byte 10: tru}'"},
      {"-x", "invalid JSON at byte 2: '-x'"},
      {"1e+", "invalid JSON at byte 4: '1e+'"},
      {"\"abc", "invalid JSON at byte 5: '\"abc'"},
      {"\"a\x01\"", "invalid JSON at byte 3: '\"a<U+0001>'"},
      {R"("\uD800x")", "invalid JSON at byte 8: '\"\\uD800x'"},
      {"\"\xC3(\"", "invalid JSON at byte 3: '\"\xC3('"},
      {"[1e400]", "invalid JSON at byte 6: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"[1e-400]", "invalid JSON at byte 7: number underflow parsing '1e-400' (too close to zero for a double; write 0)"},
      {R"({"reward": 20, "reward": 99999})", "duplicate key \"reward\" in one object (each key may appear once)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

TEST(JsonTextTest, ADuplicateKeyIsRefusedWithItsPath) {
  // Array elements appear in the path by index from 0, so the second level is /levels/1. An empty
  // key adds a slash with nothing after it, hence the trailing slash in the last case. Equal
  // values don't excuse a repeated key.
  const struct {
    std::string text;
    const char* path;
  } cases[] = {
      {R"({"a": 1, "a": 1})", "/a"},
      {R"({"levels": [{"x": 1}, {"reward": 20, "name": "A1", "reward": 99999}]})", "/levels/1/reward"},
      {R"({"outer": {"inner": {"": 1, "": 2}}})", "/outer/inner/"},
  };
  for (const auto& c : cases) {
    JsonValue value;
    std::string error, path;
    EXPECT_FALSE(engine::ParseJson(c.text, value, error, &path)) << c.text;
    EXPECT_EQ(path, c.path) << c.text;
  }
  // The same keys in different objects, and 0 written any way, are fine.
  EXPECT_EQ(Parsed(R"([{"a": 1}, {"a": 2}])").Size(), 2u);
  // 0e-400 has only zero digits, so it is exactly 0 and not an underflow, unlike 1e-400.
  EXPECT_EQ(Parsed("[0e-400, 0.000, -0e5]").Size(), 3u);
}

TEST(JsonTextTest, ValuesReadAsTheTextSays) {
  JsonValue v = Parsed("\xEF\xBB\xBF" R"( {"c": [1, -0, 2.5, -0.0, 1e2, 99999999999999999999], "a": "x\u00e9\ud83d\ude00\n",
      "t": true, "f": false, "n": null, "b": {"kept": "last"}} )");
  ASSERT_TRUE(v.IsObject());
  EXPECT_EQ(v.Keys(), (std::vector<std::string>{"a", "b", "c", "f", "n", "t"}));  // sorted
  EXPECT_EQ(v.Find("a")->Text(), "x\xC3\xA9\xF0\x9F\x98\x80\n");
  EXPECT_EQ(v.Find("b")->Find("kept")->Text(), "last");
  EXPECT_TRUE(v.Find("t")->Boolean());
  EXPECT_TRUE(v.Find("f")->IsBoolean());
  EXPECT_TRUE(v.Find("n")->IsNull());
  EXPECT_EQ(v.Find("missing"), nullptr);

  JsonValue numbers = Parsed("[1, -0, 2.5, -0.0, 1e2, 99999999999999999999]");
  EXPECT_EQ(numbers[0].Type(), JsonValue::Kind::Integer);
  EXPECT_FALSE(std::signbit(numbers[1].Number()));  // a whole -0 is the integer 0
  EXPECT_EQ(numbers[2].Number(), 2.5);
  EXPECT_TRUE(std::signbit(numbers[3].Number()));
  // The exponent makes it a Real even though 100 is whole.
  EXPECT_EQ(numbers[4].Type(), JsonValue::Kind::Real);
  // Twenty nines exceed the largest 64-bit integer, about 1.8e19, so the number falls back to a
  // double, and the nearest one is 1e20.
  EXPECT_EQ(numbers[5].Number(), 1e20);

  // A zero byte ends the text; 300000 levels of nesting cost no stack.
  EXPECT_TRUE(Parsed(std::string("{}\0tail", 7)).IsObject());
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  EXPECT_EQ(Parsed(deep).Size(), 1u);
}

TEST(JsonWriterTest, WritesCompactTextThatReadsBack) {
  // Setting "b" twice keeps only the later value, 2, and the keys come out sorted whatever the
  // order of the calls.
  JsonValue v = JsonValue::Object()
                    .Set("b", 1)
                    .Set("a", JsonValue::Array().Push(1.5).Push("q\"\\\x01\t").Push(nullptr).Push(true))
                    .Set("c", JsonValue::Object())
                    .Set("b", 2);
  const std::string text = engine::WriteJson(v);
  EXPECT_EQ(text, R"({"a":[1.5,"q\"\\\u0001\t",null,true],"b":2,"c":{}})");
  EXPECT_EQ(engine::WriteJson(Parsed(text)), text);
}

TEST(JsonWriterTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // Some literals are split because a hex escape takes in every hex digit after it: "\xFFb" would
  // be read as one escape. A sequence cut short becomes one replacement character, while the three
  // bytes of an encoded surrogate become one each.
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xC3(", "\"\xEF\xBF\xBD(\""},             // cut short: the breaking byte is read again
      {"\xF0\x9F\x98", "\"\xEF\xBF\xBD\""},       // cut by the end
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate's bytes
  };
  for (const auto& c : cases) {
    std::string out;
    engine::AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.written);
  }
}

TEST(JsonWriterTest, RealsAreShortAndReadAsReals) {
  // A whole value gets ".0" so that it reads back as a Real and not an Integer. Plain notation is
  // expected for 0.0001 and 1e14, exponent notation for 1e-05 and 1e+15. JSON has no NaN or
  // infinity, so both are written as null.
  const struct {
    double value;
    const char* written;
  } cases[] = {
      {2.0, "2.0"},        {0.1, "0.1"},         {-0.0, "-0.0"},         {1e-5, "1e-05"},
      {0.0001, "0.0001"},  {1e15, "1e+15"},      {1e14, "100000000000000.0"}, {1.5e16, "1.5e+16"},
      {123.25, "123.25"},  {5e-324, "5e-324"},   {NAN, "null"},          {-INFINITY, "null"},
  };
  for (const auto& c : cases) {
    std::string out;
    engine::AppendJsonReal(out, c.value);
    EXPECT_EQ(out, c.written) << c.value;
  }
}

namespace {

// The significant digits of a number's text, without leading or trailing zeros.
std::string SignificantDigits(const std::string& text) {
  std::string digits;
  // Stops before the exponent, whose digits aren't significant; with no exponent, find_first_of
  // gives npos and substr takes the whole text.
  for (char c : text.substr(0, text.find_first_of("eE"))) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  digits.erase(0, digits.find_first_not_of('0'));
  // "0.0120" has become "0120", then "120", and now "12". For a zero nothing is left: npos + 1
  // wraps to 0 and the erase is harmless.
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// The C library's answer: the fewest "%.*e" digits that strtod reads back as the value.
std::string FewestDigitsThatReadBack(double value) {
  char text[64];
  // The precision counts digits after the point, so 0 to 16 means 1 to 17 significant digits, and
  // 17 are enough for any double. 0.1 stops at once with "1e-01".
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return SignificantDigits(text);
}

}  // namespace

// Against the C library over edge cases (halfway cuts, carries into a new digit, powers of
// two, the ends of the range) and random doubles and floats.
TEST(JsonWriterTest, RealsAreTheFewestDigitsThatReadBack) {
  std::vector<double> values = {1.25,   0.125,  2.5,      9.5,    0.35,   1e23,   8.5e-5,  9.999999999999999e22,
                                0.3,    2.0 / 3, 1.0 / 3,  1024.0, 0.5,    0x1p-1022, 0x1p-1074, 1.7976931348623157e308,
                                99.995, 9.96,   0.000105, 4.35,   5e-324, 123456789012345678.0};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 bits(19);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t pattern = bits();
    double d;
    // Copying raw bits reaches every exponent, which uniformly drawn values would hardly do.
    // Infinities, NaNs and zeros are skipped, since they have no digits to compare.
    std::memcpy(&d, &pattern, sizeof d);
    if (std::isfinite(d) && d != 0) values.push_back(std::fabs(d));
    const auto pattern32 = static_cast<std::uint32_t>(pattern >> 32);
    float f;
    std::memcpy(&f, &pattern32, sizeof f);
    // A float widened to double often needs many more digits than it did as a float, so these test
    // long outputs.
    if (std::isfinite(f) && f != 0) values.push_back(std::fabs(static_cast<double>(f)));
    // Multiples of 1/64 from 0 to 1562.484375, all exact in binary and with few decimal digits.
    // The value can be 0, for which both sides yield an empty digit string.
    values.push_back(static_cast<double>(static_cast<float>(pattern % 100000) / 64.0f));
  }
  for (double value : values) {
    std::string out;
    engine::AppendJsonReal(out, value);
    ASSERT_EQ(std::strtod(out.c_str(), nullptr), value) << out;
    // Reading back alone would also pass with needless digits; this demands the shortest form and
    // the same digits as the C library.
    ASSERT_EQ(SignificantDigits(out), FewestDigitsThatReadBack(value)) << out;
  }
}
