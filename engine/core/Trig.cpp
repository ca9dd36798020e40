/*
 * Evaluates sine, cosine, tangent and their inverses in double precision from fixed polynomials.
 * The forward functions let Reduce fold the angle into a small remainder and a quadrant number,
 * then use the quadrant to pick SinPoly or CosPoly and a sign. The inverse functions meet in
 * AtanUnit: Atan and Atan2 bring their argument into [0, 1] and restore side and sign afterwards,
 * while Asin and Acos go through Atan2.
 */
#include "engine/core/Trig.h"

#include <cmath>
#include <limits>

namespace engine::Trig {

namespace {

constexpr double kPi = 3.141592653589793116;
constexpr double kHalfPi = 1.570796326794896558;
constexpr double kTwoOverPi = 0.6366197723675813824;
// pi/2 split into three parts whose products with a quadrant count below 2^20 are exact.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050650619224932e-11;
constexpr double kHalfPi3 = 2.02226624879595063154e-21;
constexpr double kReduceLimit = 1e6;

// Taylor series on |r| <= pi/4: the first left-out term is below 1e-19.
double SinPoly(double r) {
  const double z = r * r;
  double p = 1.0 / 355687428096000.0;  // 1/17!
  p = p * z - 1.0 / 1307674368000.0;   // 1/15!
  p = p * z + 1.0 / 6227020800.0;      // 1/13!
  p = p * z - 1.0 / 39916800.0;        // 1/11!
  p = p * z + 1.0 / 362880.0;          // 1/9!
  p = p * z - 1.0 / 5040.0;
  p = p * z + 1.0 / 120.0;
  p = p * z - 1.0 / 6.0;
  return r + r * z * p;
}

double CosPoly(double r) {
  const double z = r * r;
  double p = 1.0 / 6402373705728000.0;  // 1/18!
  p = p * z - 1.0 / 20922789888000.0;   // 1/16!
  p = p * z + 1.0 / 87178291200.0;      // 1/14!
  p = p * z - 1.0 / 479001600.0;        // 1/12!
  p = p * z + 1.0 / 3628800.0;          // 1/10!
  p = p * z - 1.0 / 40320.0;
  p = p * z + 1.0 / 720.0;
  p = p * z - 1.0 / 24.0;
  p = p * z + 0.5;
  // The minus sign sits here, so p starts at +1/2 and its terms alternate from there.
  return 1.0 - z * p;
}

struct Reduced {
  double r;      // in [-pi/4, pi/4]
  int quadrant;  // 0..3
};

Reduced Reduce(double x) {
  // The limit keeps k within about 636620, below the 2^20 that the split of pi/2 allows.
  if (std::fabs(x) > kReduceLimit) x = std::fmod(x, 2.0 * kPi);
  const double k = std::nearbyint(x * kTwoOverPi);
  // Largest part first: x and k * kHalfPi1 nearly cancel, and the smaller parts then restore
  // digits that a single rounded pi/2 would lose. For x = 2, k is 1 and r about 0.4292, so Sin
  // returns CosPoly(r), about 0.9093.
  const double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  const long long q = static_cast<long long>(k);
  // The mask also wraps negative counts: k = -1 gives quadrant 3.
  return {r, static_cast<int>(q & 3)};
}

// atan on [0, 1]: above tan(pi/12) the argument is moved by pi/6, then a series on
// |t| <= 0.268 whose first left-out term is below 1e-20.
double AtanUnit(double x) {
  constexpr double kTanPiOver12 = 0.2679491924311227;
  constexpr double kSqrt3 = 1.7320508075688772;
  constexpr double kPiOver6 = 0.5235987755982988;
  double offset = 0.0;
  if (x > kTanPiOver12) {
    // Tangent subtraction formula for x and pi/6: x = 1 becomes about 0.268, whose atan 0.2618
    // plus pi/6 gives pi/4.
    x = (x * kSqrt3 - 1.0) / (x + kSqrt3);
    offset = kPiOver6;
  }
  const double z = x * x;
  double p = 0.0;
  for (int n = 33; n >= 3; n -= 2) p = p * z + ((n / 2) % 2 == 0 ? 1.0 : -1.0) / n;
  return offset + x + x * z * p;
}

}  // namespace

double Sin(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  if (radians == 0.0) return radians;  // keeps the zero's sign
  const Reduced d = Reduce(radians);
  switch (d.quadrant) {
    case 0: return SinPoly(d.r);
    case 1: return CosPoly(d.r);
    case 2: return -SinPoly(d.r);
    default: return -CosPoly(d.r);
  }
}

double Cos(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  const Reduced d = Reduce(radians);
  switch (d.quadrant) {
    case 0: return CosPoly(d.r);
    case 1: return -SinPoly(d.r);
    case 2: return -CosPoly(d.r);
    default: return SinPoly(d.r);
  }
}

double Tan(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  if (radians == 0.0) return radians;
  const Reduced d = Reduce(radians);
  const double s = SinPoly(d.r);
  const double c = CosPoly(d.r);
  // In odd quadrants sine and cosine swap with one sign change; in quadrant 2 both signs flip and
  // cancel.
  return (d.quadrant & 1) ? -c / s : s / c;
}

double Atan(double x) {
  if (std::isnan(x)) return x;
  if (x == 0.0) return x;
  const double a = std::fabs(x);
  const double unit = a > 1.0 ? kHalfPi - AtanUnit(1.0 / a) : AtanUnit(a);
  return x < 0 ? -unit : unit;
}

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  // The zero cases come before the divisions and honour signed zeros: y = -0 with negative x gives
  // -pi.
  if (y == 0.0) return std::signbit(x) ? std::copysign(kPi, y) : y;
  if (x == 0.0) return std::copysign(kHalfPi, y);
  if (std::isinf(y)) return std::copysign(std::isinf(x) ? (x > 0 ? kPi / 4 : 3 * kPi / 4) : kHalfPi, y);
  if (std::isinf(x)) return std::copysign(x > 0 ? 0.0 : kPi, y);
  const double ay = std::fabs(y);
  const double ax = std::fabs(x);
  // The smaller over the larger keeps the quotient in [0, 1].
  double angle = ay > ax ? kHalfPi - AtanUnit(ax / ay) : AtanUnit(ay / ax);
  // Mirrors the angle into the left half-plane: for y = 1, x = -2, 0.4636 becomes about 2.6779.
  if (x < 0) angle = kPi - angle;
  return std::copysign(angle, y);
}

double Asin(double x) {
  // The negated comparison also catches NaN, which fails every ordering test.
  if (!(std::fabs(x) <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  // The factored form keeps digits near |x| = 1 that rounding x * x first would lose.
  return Atan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

double Acos(double x) {
  if (!(std::fabs(x) <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  return Atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

float Hypot(float x, float y) {
  // Products of floats are exact in double, and no float side overflows there.
  const double dx = x;
  const double dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace engine::Trig
