#pragma once
// Numbers to text and back, byte for byte as the C library's printf and strtod/strtof do in
// the default rounding mode, without linking the library's floating-point text routines
// (they and the 128-bit arithmetic they use are a large share of the web build's code).
//
// Every conversion is exact: printing rounds the binary value itself to the digits asked
// for, ties to even; parsing rounds the decimal text itself to the nearest double or float,
// ties to even (a float is never rounded through a double first). Not finite values print
// as "inf", "-inf", "nan" and "-nan" (the sign bit of a NaN shows, as printf shows it).

#include <string>

namespace engine::NumberText {

// "%.*g": `precision` significant digits (0 counts as 1), trailing zeros of the fraction
// dropped, the exponent form when the exponent is below -4 or not below the precision.
std::string General(double value, int precision = 6);

// "%.*e": one digit, then `decimals` digits after the point, then e+XX (at least two digits).
std::string Scientific(double value, int decimals);

// "%.*f": `decimals` digits after the point (std::to_string of a float or double is 6).
std::string Fixed(double value, int decimals);

// strtod and strtof: leading white space, a sign, then a decimal number with optional
// fraction and exponent, a 0x hexadecimal one with optional p exponent, "inf", "infinity"
// or "nan" with an optional "(chars)" (any case). Out of range texts give the infinity or
// the subnormal or zero the library gives. `end`, when given, receives the first character
// not read, or `text` when no number starts there (the value is then 0).
double ParseDouble(const char* text, const char** end = nullptr);
float ParseFloat(const char* text, const char** end = nullptr);

// "%0*lld": at least `width` characters, zeros between the sign and the digits.
std::string Decimal(long long value, int width = 1);

// "%0*x" ("%0*X" when `upper`): at least `width` hexadecimal digits.
std::string Hex(unsigned value, int width, bool upper = false);

}  // namespace engine::NumberText
