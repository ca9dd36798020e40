// The engine's own trigonometry: close to the C library's (within one float step of the
// correctly rounded value over the ranges the game uses) and bit for bit the same on every
// platform. The web build runs this test under node, so the table of exact bits below holds
// for the browser's build as it does for the desktop's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Trig.h"

namespace {

using namespace engine;

// Copying the bytes reads the representation without breaking the aliasing rules. Comparing bits
// also tells 0.0 from -0.0, which compare equal as floats.
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Float steps between two finite floats of one sign.
int Steps(float a, float b) {
  // Floats of one sign are ordered like their bit patterns, so the integer difference counts the
  // representable values between them: 1.0f is 0x3f800000 and the next float 0x3f800001, one step
  // apart. Across signs the subtraction could overflow.
  std::int32_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return std::abs(x - y);
}

TEST(TrigTest, GivesTheSameBitsOnEveryPlatform) {
  struct Angle {
    float x;
    std::uint32_t sin, cos, tan;
  };
  const Angle angles[] = {
      {0.1f, 0x3dcc7577u, 0x3f7eb898u, 0x3dcd7c44u},   {1.0f, 0x3f576aa4u, 0x3f0a5140u, 0x3fc75923u},
      {2.5f, 0x3f193578u, 0xbf4d17bfu, 0xbf3f3cdau},   {-3.7f, 0x3f07a358u, 0xbf591d15u, 0xbf1fee83u},
      {10.0f, 0xbf0b44f8u, 0xbf56cd64u, 0x3f25fafau},  {123.456f, 0xbf4dcee4u, 0xbf183f1bu, 0x3fad0811u},
  };
  for (const Angle& a : angles) {
    EXPECT_EQ(Bits(Trig::Sin(a.x)), a.sin) << "sin " << a.x;
    EXPECT_EQ(Bits(Trig::Cos(a.x)), a.cos) << "cos " << a.x;
    EXPECT_EQ(Bits(Trig::Tan(a.x)), a.tan) << "tan " << a.x;
  }
  // One y feeds all four functions. It is within [-1, 1] for asin and acos, is multiplied by 7 to
  // take atan beyond 1 (0.7 becomes 4.9), and is paired with a negative x so that atan2 answers in
  // the left half plane.
  struct Ratio {
    float y;
    std::uint32_t asin, acos, atanOf7y, atan2Left;
  };
  const Ratio ratios[] = {
      {-0.99f, 0xbfb6f1e4u, 0x404000dfu, 0xbfb6b7d8u, 0xbffa3643u},
      {-0.3f, 0xbe9c00adu, 0x3ff01006u, 0xbf902d20u, 0xc01fe0bbu},
      {0.2f, 0x3e4e30c6u, 0x3faf49c2u, 0x3f73570au, 0x402b6374u},
      {0.7f, 0x3f468073u, 0x3f4b9f42u, 0x3faf4b18u, 0x4005c19eu},
  };
  for (const Ratio& r : ratios) {
    EXPECT_EQ(Bits(Trig::Asin(r.y)), r.asin) << "asin " << r.y;
    EXPECT_EQ(Bits(Trig::Acos(r.y)), r.acos) << "acos " << r.y;
    EXPECT_EQ(Bits(Trig::Atan(r.y * 7)), r.atanOf7y) << "atan " << r.y * 7;
    EXPECT_EQ(Bits(Trig::Atan2(r.y, -0.4f)), r.atan2Left) << "atan2 " << r.y;
  }
}

TEST(TrigTest, StaysWithinAFloatStepOfTheExactValue) {
  struct Sweep {
    const char* name;
    float (*ours)(float);
    double (*exact)(double);
    float from, to;
  };
  // The tan range ends short of the pole near 1.5708. The fixed second arguments -0.75 and 1.25
  // are exact in both float and double, so both sides get the same input.
  const Sweep sweeps[] = {
      {"sin", [](float x) { return Trig::Sin(x); }, [](double x) { return std::sin(x); }, -400.0f, 400.0f},
      {"cos", [](float x) { return Trig::Cos(x); }, [](double x) { return std::cos(x); }, -400.0f, 400.0f},
      {"tan", [](float x) { return Trig::Tan(x); }, [](double x) { return std::tan(x); }, -1.5f, 1.5f},
      {"atan", [](float x) { return Trig::Atan(x); }, [](double x) { return std::atan(x); }, -80.0f, 80.0f},
      {"asin", [](float x) { return Trig::Asin(x); }, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
      {"acos", [](float x) { return Trig::Acos(x); }, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
      {"atan2", [](float y) { return Trig::Atan2(y, -0.75f); }, [](double y) { return std::atan2(y, -0.75); }, -9.0f, 9.0f},
      {"hypot", [](float x) { return Trig::Hypot(x, 1.25f); }, [](double x) { return std::hypot(x, 1.25); }, -9.0f, 9.0f},
  };
  constexpr int kPoints = 20000;
  for (const Sweep& s : sweeps) {
    int worst = 0;
    // The bound is inclusive, so both ends of the range are tested, such as -1 and 1 for asin and
    // acos.
    for (int i = 0; i <= kPoints; ++i) {
      const float x = s.from + (s.to - s.from) * static_cast<float>(i) / kPoints;
      const float exact = static_cast<float>(s.exact(x));
      const float ours = s.ours(x);
      // Steps cannot count across zero. Where the two results differ in sign, both must be so
      // close to zero that an absolute limit is enough.
      if (std::signbit(exact) != std::signbit(ours)) {
        EXPECT_LE(std::fabs(exact - ours), 1e-7f) << s.name << " " << x;
        continue;
      }
      worst = std::max(worst, Steps(exact, ours));
    }
    EXPECT_LE(worst, 1) << s.name;
  }
}

TEST(TrigTest, KeepsTheEdgeCasesOfTheCLibrary) {
  constexpr float kPi = 3.14159265358979f;
  // The sign bit is tested because -0.0 == 0.0 would hold for either zero.
  EXPECT_TRUE(std::signbit(Trig::Sin(-0.0f)));
  EXPECT_EQ(Trig::Cos(0.0f), 1.0f);
  EXPECT_TRUE(std::isnan(Trig::Sin(INFINITY)));
  EXPECT_TRUE(std::isnan(Trig::Asin(1.5f)));
  // On the negative x axis the sign of a zero y picks the side: +0 gives pi and -0 gives -pi.
  EXPECT_FLOAT_EQ(Trig::Atan2(0.0f, -1.0f), kPi);
  EXPECT_FLOAT_EQ(Trig::Atan2(-0.0f, -1.0f), -kPi);
  EXPECT_FLOAT_EQ(Trig::Atan2(1.0f, 0.0f), kPi / 2);
  EXPECT_FLOAT_EQ(Trig::Atan2(-1.0f, -1.0f), -3 * kPi / 4);
  EXPECT_FLOAT_EQ(Trig::Atan2(INFINITY, INFINITY), kPi / 4);
  EXPECT_FLOAT_EQ(Trig::Atan(INFINITY), kPi / 2);
  EXPECT_FLOAT_EQ(Trig::Asin(1.0f), kPi / 2);
  EXPECT_FLOAT_EQ(Trig::Acos(-1.0f), kPi);
  // The true length is about 4.24e38, above the largest float of about 3.40e38.
  EXPECT_EQ(Trig::Hypot(3e38f, 3e38f), static_cast<float>(std::hypot(3e38, 3e38)));  // inf, as the float is
  // Far angles are reduced deterministically and stay bounded.
  EXPECT_LE(std::fabs(Trig::Sin(3e7f)), 1.0f);
}

}  // namespace
