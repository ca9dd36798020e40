// What each value class writes to the store and reads back, and reads of damaged texts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/prefs/DateTime.h"
#include "framework/prefs/PrefsBool.h"
#include "framework/prefs/PrefsDateTime.h"
#include "framework/prefs/PrefsFloat.h"
#include "framework/prefs/PrefsInt.h"
#include "framework/prefs/PrefsQuaternion.h"
#include "framework/prefs/PrefsString.h"
#include "framework/prefs/PrefsText.h"
#include "framework/prefs/PrefsVector3.h"
#include "tests/framework/prefs/PrefsFixture.h"

using namespace Zarn::HandyPrefs;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

namespace prefs_test {
namespace {

// Ticks are 100 nanoseconds long and count from the start of year 1. The Unix epoch lies at
// 621355968000000000, and 1704067200 seconds of 10,000,000 ticks each lead from there to this
// instant.
constexpr std::int64_t kNewYear2024Ticks = 638396640000000000;
// The binary form keeps the kind in the two bits above the ticks; bit 62 alone stands for Utc.
constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;

class PrefsFormatTest : public PrefsFixture {
 protected:
  // Saves `value` under `key` and reads it back through a second, fresh value object.
  template <class Y>
  typename Y::ValueType SaveAndReadBack(const std::string& key, const typename Y::ValueType& value) {
    // Create would return this same object for the second call and the read would come from its
    // cache. Two private values share nothing but the key, so the second must take its value from
    // the store.
    auto writer = Y::CreatePrivate(key);
    writer->SetValue(value);
    writer->Save();
    return Y::CreatePrivate(key)->Value();
  }
};

TEST_F(PrefsFormatTest, NumbersAndFlagsUseTheStoreKinds) {
  EXPECT_EQ(SaveAndReadBack<PrefsInt>("I", std::numeric_limits<std::int32_t>::min()),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetInt("I"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaveAndReadBack<PrefsFloat>("F", 0.1f), 0.1f);
  EXPECT_EQ(store->GetFloat("F"), 0.1f);
  EXPECT_TRUE(SaveAndReadBack<PrefsBool>("T", true));
  EXPECT_EQ(store->GetInt("T"), 1);
  EXPECT_FALSE(SaveAndReadBack<PrefsBool>("N", false));
  EXPECT_EQ(store->GetInt("N"), 0);
  // Underscores separate the parts of vectors, yet a plain string passes through untouched, as do
  // its non-ASCII bytes.
  EXPECT_EQ(SaveAndReadBack<PrefsString>("S", "1_4_2 \xC3\xA9"), "1_4_2 \xC3\xA9");
  EXPECT_EQ(store->GetString("S"), "1_4_2 \xC3\xA9");
}

TEST_F(PrefsFormatTest, BoolIsTrueOnlyForAStoredOne) {
  struct Case {
    int stored;
    bool read;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    store->SetInt("TUT_SHOOT", c.stored);
    // The default is true, so each false here was read from the store and is not the fallback. The
    // 2 and -1 rule out a test for nonzero.
    EXPECT_EQ(PrefsBool::CreatePrivate("TUT_SHOOT", true)->Value(), c.read) << c.stored;
  }
}

TEST_F(PrefsFormatTest, TextFormsOfStructuredValues) {
  struct Case {
    std::string stored;
    std::string written;  // what saving the read value writes
  };
  // Returns the raw text from the store, so the expectations below pin the format itself and not
  // only the round trip.
  auto vector3 = [&](Vector3 v) {
    SaveAndReadBack<PrefsVector3>("V", v);
    return store->GetString("V");
  };
  auto quaternion = [&](Quaternion q) {
    SaveAndReadBack<PrefsQuaternion>("Q", q);
    return store->GetString("Q");
  };
  auto dateTime = [&](DateTime d) {
    EXPECT_EQ(SaveAndReadBack<PrefsDateTime>("D", d), d);
    return store->GetString("D");
  };
  // Parts are joined with underscores and each uses the shortest digits that read back exactly, so
  // -2.0 becomes "-2".
  EXPECT_EQ(vector3({1.5f, -2.0f, 0.1f}), "1.5_-2_0.1");
  // The extremes: an exponent form, a negative zero that keeps its sign, and the largest finite
  // float.
  EXPECT_EQ(vector3({1e10f, -0.0f, 3.4028235e38f}), "1e+10_-0_3.4028235e+38");
  EXPECT_EQ(quaternion(Quaternion::Identity()), "0_0_0_1");
  EXPECT_EQ(quaternion({0.70710677f, 0, 0, 0.70710677f}), "0.70710677_0_0_0.70710677");
  EXPECT_EQ(dateTime({kNewYear2024Ticks, DateTimeKind::Utc}), std::to_string(kNewYear2024Ticks | kUtcBit));
  EXPECT_EQ(dateTime({kNewYear2024Ticks, DateTimeKind::Unspecified}), std::to_string(kNewYear2024Ticks));
  // Local sets the top bit, which is the sign bit of the 64-bit number: 638396640000000000 -
  // 9223372036854775808 = -8584975396854775808. A negative text is therefore valid input.
  EXPECT_EQ(dateTime({kNewYear2024Ticks, DateTimeKind::Local}), "-8584975396854775808");
  // The largest tick count still fits below bit 62, so the kind can be added without a clash:
  // 3155378975999999999 + 4611686018427387904.
  EXPECT_EQ(dateTime({DateTime::kMaxTicks, DateTimeKind::Utc}), "7767064994427387903");
}

TEST_F(PrefsFormatTest, ReadsOfStoredTexts) {
  // Only the first three parts are parsed; whatever follows them is neither read nor reported.
  store->SetString("V", "4_5_6_ignored");
  EXPECT_EQ(PrefsVector3::CreatePrivate("V")->Value(), (Vector3{4, 5, 6}));
  // Hexadecimal floats, exponents and infinities are accepted: 0x1p1 is 1 times 2 to the power 1,
  // so 2.
  store->SetString("V", "0x1p1_1e2_-inf");
  EXPECT_EQ(PrefsVector3::CreatePrivate("V")->Value(), (Vector3{2, 100, -INFINITY}));
  store->SetString("Q", "0_1_0_0");
  EXPECT_EQ(PrefsQuaternion::CreatePrivate("Q")->Value(), (Quaternion{0, 1, 0, 0}));
}

TEST_F(PrefsFormatTest, EmptyTextGivesZeroVectorAndIdentityRotation) {
  store->SetString("V", "");
  store->SetString("Q", "");
  store->SetInt("W", 5);  // a key of another kind reads as an empty text
  // An empty text counts as readable. It gives zero and not the default of ones, and logs nothing,
  // unlike the damaged texts in the next test.
  EXPECT_EQ(PrefsVector3::CreatePrivate("V", Vector3{1, 1, 1})->Value(), Vector3::Zero());
  EXPECT_EQ(PrefsVector3::CreatePrivate("W", Vector3{1, 1, 1})->Value(), Vector3::Zero());
  EXPECT_EQ(PrefsQuaternion::CreatePrivate("Q", Quaternion{1, 0, 0, 0})->Value(), Quaternion::Identity());
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(PrefsFormatTest, UnreadableTextsLogOnceKeepTheDefaultAndLeaveTheStoreAlone) {
  const Vector3 fallback{7, 8, 9};
  // Too few parts, an empty part, letters, two decimal points, and a space after or before the
  // numbers. A part must be consumed to its last character, so even "1_2_3 " fails.
  for (const char* text : {"1_2", "1__3", "1_x_3", "abc", "1.5.2_0_0", "1_2_3 ", " 1_2_3"}) {
    // The log is cleared for each text so that the count of 1 belongs to this one alone.
    log.Clear();
    store->SetString("POS", text);
    auto spot = PrefsVector3::CreatePrivate("POS", fallback);
    EXPECT_EQ(spot->Value(), fallback) << text;
    // The second read must come from the cache: parsing again would log again and break the count
    // below.
    EXPECT_EQ(spot->Value(), fallback) << text;
    EXPECT_EQ(log.Count(LogLevel::Error, "POS value stored text is not a Vector3, the default is used!"), 1) << text;
    // Reading an absent key writes the default, but a damaged text stays as it was, so a failed
    // read does not destroy the stored data.
    EXPECT_EQ(store->GetString("POS"), text);
  }
  store->SetString("ROT", "0_0_1");
  EXPECT_EQ(PrefsQuaternion::CreatePrivate("ROT")->Value(), Quaternion::Identity());
  EXPECT_EQ(log.Count(LogLevel::Error, "ROT value stored text is not a Quaternion, the default is used!"), 1);

  const DateTime start{kNewYear2024Ticks, DateTimeKind::Utc};
  // Unlike vectors, dates refuse an empty text. The twenty nines overflow 64 bits, "-1" sets both
  // kind bits, and the last number is one tick past the maximum.
  for (const char* text : {"", "12a", "+-1", "99999999999999999999", "-1", "3155378976000000000"}) {
    store->SetString("WHEN", text);
    EXPECT_EQ(PrefsDateTime::CreatePrivate("WHEN", start)->Value(), start) << text;
    EXPECT_EQ(store->GetString("WHEN"), text);
  }
  // The log was not cleared inside this loop, so the six texts add up to six lines.
  EXPECT_EQ(log.Count(LogLevel::Error, "WHEN value stored text is not a DateTime, the default is used!"), 6);
}

TEST_F(PrefsFormatTest, DateTimeKnownInstantAndBinaryForm) {
  DateTime newYear = DateTime::FromDate(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(newYear.ticks, kNewYear2024Ticks);
  EXPECT_EQ(newYear.ToBinary(), kNewYear2024Ticks | kUtcBit);
  DateTime decoded;
  ASSERT_TRUE(DateTime::FromBinary(kNewYear2024Ticks | kUtcBit, decoded));
  EXPECT_EQ(decoded, newYear);
  EXPECT_EQ(newYear.ToText(), "2024-01-01T00:00:00.0000000Z");

  auto clock = std::chrono::system_clock::time_point(std::chrono::seconds(1704067200));
  EXPECT_EQ(DateTime::FromSystemClock(clock), newYear);
  EXPECT_EQ(newYear.ToSystemClock(), clock);
  EXPECT_EQ(DateTime::FromSystemClock(std::chrono::system_clock::time_point()).ticks, DateTime::kUnixEpochTicks);
  // Instants beyond the clock's range clamp instead of wrapping around.
  EXPECT_GT(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToSystemClock(), clock);
  // With a clock that counts nanoseconds in 64 bits, the range ends about 292 years either side of
  // 1970, so year 1 lies far outside it. Only the order is checked, as the exact limit depends on
  // the platform's clock.
  EXPECT_LT(DateTime(0, DateTimeKind::Utc).ToSystemClock(), std::chrono::system_clock::time_point());
  EXPECT_GE(DateTime::FromSystemClock(std::chrono::system_clock::time_point::min()).ticks, 0);

  EXPECT_EQ(DateTime::FromDate(1, 1, 1).ticks, 0);
  // The maximum is the last tick of that second, so its start lies 9,999,999 ticks earlier.
  EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59).ticks, DateTime::kMaxTicks - 9'999'999);
  // The Z suffix belongs to Utc; a local time is written without any mark. The date is a leap day
  // in a year divisible by 400.
  EXPECT_EQ(DateTime::FromDate(2000, 2, 29, 13, 5, 7, DateTimeKind::Local).ToText(), "2000-02-29T13:05:07.0000000");
  // An impossible date yields the default DateTime instead of rolling over into January 2025.
  EXPECT_EQ(DateTime::FromDate(2024, 13, 1), DateTime());

  EXPECT_FALSE(DateTime::FromBinary(-1, decoded));  // kind bits 3
  // Here the kind bits are valid but the ticks are one too large.
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, decoded));
  // A failed decode leaves the output argument alone, so it still holds the value from the
  // successful call.
  EXPECT_EQ(decoded, newYear);
}

TEST_F(PrefsFormatTest, FloatTextIsShortAndReadsBackExactly) {
  EXPECT_EQ(PrefsText::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(PrefsText::FormatFloat(1.0f), "1");
  EXPECT_EQ(PrefsText::FormatFloat(-2.5f), "-2.5");
  EXPECT_EQ(PrefsText::FormatFloat(1e-45f), "1e-45");
  EXPECT_EQ(PrefsText::FormatFloat(std::nanf("")), "nan");
  // A spread of bit patterns over every exponent, denormals included.
  int checked = 0;
  // Starts at the smallest denormal and stops short of infinity, so no NaN can spoil the equality
  // check. The step gives 16319 patterns, or 32638 with both signs, and its odd size also varies
  // the low bits.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 0x0002000Bu) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      float value;
      std::uint32_t pattern = bits | sign;
      // Copying the bytes is the defined way to read an integer's bits as a float.
      std::memcpy(&value, &pattern, sizeof value);
      float parsed = 0;
      ASSERT_TRUE(PrefsText::ParseFloat(PrefsText::FormatFloat(value), parsed)) << bits;
      ASSERT_EQ(parsed, value) << PrefsText::FormatFloat(value);
      ++checked;
    }
  }
  // Guards against a changed step or bound that would let the loop pass while checking next to
  // nothing.
  EXPECT_GT(checked, 30000);
}

}  // namespace
}  // namespace prefs_test
