/*
 * These tests compare the engine's number formatting and parsing with the C library's, on chosen
 * edge cases and on long runs of random input. Printing is checked by exact text against snprintf.
 * Parsing is checked against strtod and strtof by bit pattern, and also by how many characters
 * were consumed. Where the right answer follows from rounding rules, a literal is expected
 * instead, so those cases do not depend on the library. The random tests use fixed seeds, so a
 * failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/NumberText.h"

namespace NumberText = engine::NumberText;

namespace {

// The C library is the reference: glibc natively, musl in the web test build.
std::string Printed(const char* format, int precision, double value) {
  // The buffer must hold the longest text asked for, or snprintf would cut it short. That is
  // -DBL_MAX with 1100 decimals: a sign, 309 digits, a point and 1100 more, 1411 characters.
  char text[2048];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

// Comparing bits instead of values tells 0.0 from -0.0, which == treats as equal. Copying with
// memcpy reads the representation without breaking the aliasing rules.
std::uint64_t BitsOf(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

std::uint32_t BitsOf(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// NaNs compare by kind only: the libraries disagree on the sign "-nan" reads as.
template <class Real>
bool SameValue(Real a, Real b) {
  return std::isnan(a) ? std::isnan(b) : BitsOf(a) == BitsOf(b);
}

// The bits are added to the failure message because the printed value alone may not identify the
// double.
void ExpectPrintsLikeLibrary(double v, int precision) {
  EXPECT_EQ(NumberText::General(v, precision), Printed("%.*g", precision, v)) << precision << " " << BitsOf(v);
  EXPECT_EQ(NumberText::Scientific(v, precision), Printed("%.*e", precision, v)) << precision << " " << BitsOf(v);
}

// The end pointer matters as much as the value: for "1e+" only the "1" is a number, and for "-"
// nothing is, so the end stays at the start. Floats are compared with strtof and not with a
// narrowed strtod result, because rounding twice can give a different float.
void ExpectParsesLikeLibrary(const std::string& text) {
  const char* start = text.c_str();
  char* libraryEnd = nullptr;
  const char* end = nullptr;
  const double d = std::strtod(start, &libraryEnd);
  EXPECT_TRUE(SameValue(NumberText::ParseDouble(start, &end), d)) << text;
  EXPECT_EQ(end - start, libraryEnd - start) << text;
  const float f = std::strtof(start, &libraryEnd);
  EXPECT_TRUE(SameValue(NumberText::ParseFloat(start, &end), f)) << text;
  EXPECT_EQ(end - start, libraryEnd - start) << text;
}

// The list mixes exact ties, powers of ten near the switch to exponent form, and the limits of
// both formats. 999999.5 at six digits ties up to 1000000, whose exponent 6 is no longer below the
// precision, so General gives 1e+06. Some literals are not representable: 9007199254740993.0 is
// 2^53 + 1 and is stored as 9007199254740992, and 16777217.0f becomes 16777216.
const double kEdgeValues[] = {0.0,
                              -0.0,
                              0.125,
                              2.5,
                              0.5,
                              1.5,
                              9.5,
                              123456.5,
                              1234567.5,
                              999999.5,
                              0.0001,
                              0.00009999995,
                              1e-5,
                              1e15,
                              1e16,
                              1e17,
                              1e21,
                              1e22,
                              1e23,
                              9007199254740993.0,
                              1.0 / 3.0,
                              -2.0 / 3.0,
                              0.1,
                              5e-324,
                              -5e-324,
                              2.2250738585072009e-308,
                              DBL_MIN,
                              DBL_MAX,
                              -DBL_MAX,
                              FLT_MIN,
                              FLT_TRUE_MIN,
                              FLT_MAX,
                              std::nextafter(1.0, 2.0),
                              std::nextafter(1.0, 0.0),
                              static_cast<double>(0.1f),
                              static_cast<double>(16777217.0f),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::quiet_NaN()};

TEST(NumberTextTest, RoundsTiesToEvenFromTheExactValue) {
  EXPECT_EQ(NumberText::General(0.125, 2), "0.12");
  EXPECT_EQ(NumberText::General(0.375, 2), "0.38");
  EXPECT_EQ(NumberText::General(2.5, 1), "2");
  EXPECT_EQ(NumberText::General(3.5, 1), "4");
  // With no precision given, General keeps six significant digits, as %g does.
  EXPECT_EQ(NumberText::General(123456.5), "123456");
  EXPECT_EQ(NumberText::General(123457.5), "123458");
  EXPECT_EQ(NumberText::Fixed(0.5, 0), "0");
  EXPECT_EQ(NumberText::Fixed(2.675, 2), "2.67");  // the double is below 2.675
  EXPECT_EQ(NumberText::Scientific(5e-324, 16), "4.9406564584124654e-324");
  // Rounding can add a digit: 9.5 ties to 10, and exponent 1 is not below the precision 1, so
  // exponent form is chosen after rounding and not before.
  EXPECT_EQ(NumberText::General(9.5, 1), "1e+01");
}

TEST(NumberTextTest, SpellsSignsZerosAndNotFiniteValuesAsPrintf) {
  EXPECT_EQ(NumberText::General(-0.0), "-0");
  EXPECT_EQ(NumberText::Scientific(0.0, 2), "0.00e+00");
  // The sign survives even when every printed digit is zero.
  EXPECT_EQ(NumberText::Fixed(-1e-9, 3), "-0.000");
  EXPECT_EQ(NumberText::General(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(NumberText::Fixed(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
  // How a negative NaN is spelled depends on the library, so this case asks printf and does not
  // fix a text.
  EXPECT_EQ(NumberText::General(-std::numeric_limits<double>::quiet_NaN(), 9), Printed("%.*g", 9, -NAN));
  EXPECT_EQ(NumberText::General(1e100, 3), "1e+100");
  // The exponent has at least two digits and grows only when needed, as in 1e+100 above.
  EXPECT_EQ(NumberText::General(1e-7, 2), "1e-07");
}

TEST(NumberTextTest, EdgeValuesPrintLikeTheLibrary) {
  for (double v : kEdgeValues) {
    // Precision 0 means one significant digit for %g but no decimals for %e, so the two styles
    // part there. 40 goes well past the 17 digits that identify a double, so the digits must come
    // from the exact binary value.
    for (int precision : {0, 1, 2, 5, 6, 9, 15, 16, 17, 40}) ExpectPrintsLikeLibrary(v, precision);
    for (int decimals : {0, 1, 2, 6, 20}) {
      EXPECT_EQ(NumberText::Fixed(v, decimals), Printed("%.*f", decimals, v)) << decimals << " " << v;
    }
  }
}

// A double has a finite decimal expansion, and digits past its end must be zeros. 5e-324 is
// 2^-1074, with 1074 decimals, so 1100 asks for 26 zeros after the last of them. DBL_MIN has 715
// significant digits, fewer than the 801 requested.
TEST(NumberTextTest, PrintsEveryDigitOfExtremeValues) {
  EXPECT_EQ(NumberText::Fixed(DBL_MAX, 6), Printed("%.*f", 6, DBL_MAX));
  EXPECT_EQ(NumberText::Fixed(5e-324, 1100), Printed("%.*f", 1100, 5e-324));
  EXPECT_EQ(NumberText::Scientific(DBL_MIN, 800), Printed("%.*e", 800, DBL_MIN));
  EXPECT_EQ(NumberText::Fixed(-DBL_MAX, 1100), Printed("%.*f", 1100, -DBL_MAX));
}

// 1 + 2^-53 and 1 + 2^-24: the midpoints above 1 for a double and for a float.
const std::string kDoubleMidpointAboveOne = "1.00000000000000011102230246251565404236316680908203125";
const std::string kFloatMidpointAboveOne = "1.000000059604644775390625";

// A midpoint is as near to 1 as to the next value up, and the tie goes to the even one, 1. A
// single nonzero digit a thousand places later breaks the tie upwards, so a parser that ignores
// digits past some length would fail here.
TEST(NumberTextTest, ParsesMidpointsByEveryDigit) {
  EXPECT_EQ(NumberText::ParseDouble(kDoubleMidpointAboveOne.c_str()), 1.0);
  const std::string farAbove = kDoubleMidpointAboveOne + std::string(1000, '0') + "1";
  EXPECT_EQ(NumberText::ParseDouble(farAbove.c_str()), std::nextafter(1.0, 2.0));
  EXPECT_EQ(NumberText::ParseFloat(kFloatMidpointAboveOne.c_str()), 1.0f);
  // Rounds to the midpoint as a double, so through a double it would tie down to 1.
  const std::string justAbove = kFloatMidpointAboveOne + "000000001";
  // The text is parsed straight to a float, which sees that it lies above the midpoint.
  EXPECT_EQ(NumberText::ParseFloat(justAbove.c_str()), std::nextafter(1.0f, 2.0f));
  const std::string justBelow = "1.000000059604644775390624999999999";
  EXPECT_EQ(NumberText::ParseFloat(justBelow.c_str()), 1.0f);
}

// Each pair of neighbours straddles a rounding limit. FLT_MAX is about 3.40282347e38 and the limit
// to infinity about 3.40282357e38, so ...35e38 stays finite and ...36e38 does not. At the other
// end the smallest float is about 1.4e-45: 1e-45 is above half of it and rounds up, 7e-46 is just
// below half and becomes zero.
TEST(NumberTextTest, ParsesOutOfRangeTextsToInfinityOrTheSubnormalOrZero) {
  EXPECT_EQ(NumberText::ParseFloat("3.4028235e38"), FLT_MAX);
  EXPECT_EQ(NumberText::ParseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NumberText::ParseFloat("-1e39"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(NumberText::ParseFloat("1e-45"), FLT_TRUE_MIN);
  EXPECT_EQ(NumberText::ParseFloat("7e-46"), 0.0f);
  EXPECT_EQ(NumberText::ParseDouble("1.7976931348623159e308"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberText::ParseDouble("2.4703282292062328e-324"), 5e-324);
  EXPECT_EQ(NumberText::ParseDouble("2.4703282292062327e-324"), 0.0);
}

// Besides limits and ties, the list holds texts that stop being numbers partway: exponents without
// digits, a bare sign, "0x" with no hex digit, and an unclosed "nan(". For these the consumed
// length is the real check. The hex forms reach ties exactly, such as 0x1p-1075, half the smallest
// double.
TEST(NumberTextTest, EdgeTextsParseLikeTheLibrary) {
  const std::vector<std::string> texts = {"0",
                                          "-0",
                                          "0.1",
                                          "+.5",
                                          "5.",
                                          "1e23",
                                          "8.589973e9",
                                          "2.2250738585072011e-308",
                                          "2.2250738585072012e-308",
                                          "4.9406564584124654e-324",
                                          "1.7976931348623157e308",
                                          "1.7976931348623158e308",
                                          "1e309",
                                          "1e-400",
                                          "1.17549435e-38",
                                          "1.1754942e-38",
                                          "1.4e-45",
                                          "7.0064923e-46",
                                          "7.0064924e-46",
                                          "3.4028234664e38",
                                          "3.40282357e38",
                                          "16777217",
                                          "16777216.000000001",
                                          "9007199254740993",
                                          "9007199254740992.5000000000000000000001",
                                          "123456789012345678901234567890",
                                          "0.000000000000000000000000000000000000000000001",
                                          "1.5e99999999999999",
                                          "0e99999",
                                          "1e-99999",
                                          "  \t12abc",
                                          "1e",
                                          "1e+",
                                          "1e-x",
                                          "-",
                                          ".",
                                          "e5",
                                          "+-1",
                                          "0x1p3",
                                          "0x",
                                          "0xg",
                                          "0x.8",
                                          "0X1.8P1",
                                          "-0x1.fffffffffffffp1023",
                                          "0x1.fffffffffffff8p1023",
                                          "0x1.000001p0",
                                          "0x1.0000010000000000000001p0",
                                          "0x1p-1074",
                                          "0x1p-1075",
                                          "0x1.0000000000000000001p-1075",
                                          "0x1p-149",
                                          "0x1p-150",
                                          "0x123456789abcdef0123p0",
                                          "0x1p",
                                          "inf",
                                          "-Infinity",
                                          "infinit",
                                          "INFINITY1",
                                          "nan",
                                          "-NaN",
                                          "nan(123_ab)",
                                          "nan(",
                                          "nan(1 2)",
                                          "nano"};
  for (const std::string& text : texts) ExpectParsesLikeLibrary(text);
  ExpectParsesLikeLibrary(kDoubleMidpointAboveOne);
  // A tiny fraction and a huge exponent cancel: 400 zeros and then a 1 is 1e-401, times 1e400
  // gives 0.1. Judging range by the exponent or by the digits alone would give the wrong result.
  ExpectParsesLikeLibrary("0." + std::string(400, '0') + "1e400");
  // The opposite case: 500 digits scaled by 1e-190 come to about 1e310, beyond DBL_MAX, so the
  // result is infinity despite the negative exponent.
  ExpectParsesLikeLibrary(std::string(500, '9') + "e-190");
  // This value lies between the two short texts of the out-of-range test that give zero and
  // 5e-324, so its leading 17 digits cannot settle the rounding.
  ExpectParsesLikeLibrary(
      "2."
      "4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772"
      "2858865463328355177969898199387398005390939063150356595155702263922908583924491051844359318028499365361525003193"
      "7045767824921936562366986365848075700158576926990370631192827955855133292783433840935197801553124659726357957462"
      "2766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968"
      "9513405355374585166611342237666786041621596804619144672918403005300575308490487653917113865916462395249126236538"
      "8187963623937328042389101867234849766823508986338858792562830275599565752445550725518931369083625477918694866799"
      "4968324049705821028513185451396213837722826145437693412532098591327667236328125e-324");
}

// Random bits spread over all exponents, so NaNs, infinities and subnormals can turn up as well as
// ordinary numbers.
TEST(NumberTextTest, RandomBitPatternsPrintAndReadBackLikeTheLibrary) {
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 100000; ++i) {
    std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    // Gives precisions 0 to 17.
    const int precision = static_cast<int>(random() % 18);
    ExpectPrintsLikeLibrary(v, precision);
    // 17 significant digits are enough to identify any double, and 9, used below, any float.
    const std::string shortest = Printed("%.*g", 17, v);
    ExpectParsesLikeLibrary(shortest);
    ExpectParsesLikeLibrary(Printed("%.*g", 9, static_cast<double>(static_cast<float>(v))));
    // Below 1e20 the fixed text has at most 20 digits before the point. A NaN fails the comparison
    // and is skipped too.
    if (std::fabs(v) < 1e20) {
      const int decimals = static_cast<int>(random() % 12);
      EXPECT_EQ(NumberText::Fixed(v, decimals), Printed("%.*f", decimals, v)) << bits;
    }
    // Stops at the first bad value, since one fault would otherwise fill the output with thousands
    // of messages.
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(NumberTextTest, RandomDecimalTextsParseLikeTheLibrary) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 150000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 30);
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    // The offset from the end is 0 to digits - 1, so at least one digit stays ahead of the point
    // and the sign is never split off. For "-123" it gives "-123.", "-12.3" or "-1.23".
    if (random() % 2) text.insert(text.size() - random() % digits, ".");
    // Exponents across both formats' ranges, denser where floats live.
    const int exponent = random() % 2 ? static_cast<int>(random() % 700) - 360 : static_cast<int>(random() % 100) - 60;
    // The exponent is -360 to 339 or -60 to 39, so with up to 30 digits the texts also run past
    // both ends of the double range.
    text += "e" + std::to_string(exponent);
    ExpectParsesLikeLibrary(text);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(NumberTextTest, WholeNumbersPadLikePrintf) {
  struct Case {
    long long value;
    int width;
  };
  // Width is a minimum and counts the sign: -5 at width 4 is "-005", while 12345 at width 2 stays
  // whole. LLONG_MIN is included because its magnitude does not fit a long long, so negating it
  // would overflow.
  for (Case c : {Case{0, 1}, {7, 2}, {2024, 4}, {12345, 2}, {-5, 4}, {0, 7}, {LLONG_MIN, 1}, {LLONG_MAX, 25}}) {
    char text[64];
    std::snprintf(text, sizeof text, "%0*lld", c.width, c.value);
    EXPECT_EQ(NumberText::Decimal(c.value, c.width), text) << c.value;
  }
  for (unsigned value : {0u, 0x1Fu, 0xABCDEu, 0xFFFFFFFFu}) {
    char lower[32];
    char upper[32];
    // For an unsigned value both formats mean at least four digits filled with zeros: 0x1F gives
    // "001f" and "001F", and 0xABCDE keeps its five digits.
    std::snprintf(lower, sizeof lower, "%04x", value);
    std::snprintf(upper, sizeof upper, "%.4X", value);
    EXPECT_EQ(NumberText::Hex(value, 4), lower);
    EXPECT_EQ(NumberText::Hex(value, 4, true), upper);
  }
}

}  // namespace
