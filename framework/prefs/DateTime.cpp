/*
 * Converts between calendar fields, system clock times, a packed 64-bit form and text, with
 * 100-nanosecond ticks as the common form. Calendar work goes through day numbers relative to
 * 1970, shifted by kDaysToUnixEpoch to count from year 1. The two civil-date helpers are inverses,
 * so FromDate and ToText agree on each valid date.
 */
#include "framework/prefs/DateTime.h"

#include <algorithm>
#include <ratio>

#include "engine/core/NumberText.h"

namespace Zarn::HandyPrefs {

namespace {

constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February therefore
  // belong to the year before.
  y -= m <= 2 ? 1 : 0;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days. 1970-01-01 gives era 4, year 369 and day 306 of that year, so 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  // The corrections remove leap days before dividing by 365. On an era's last day, 146096, they
  // give 145999 / 365 = 399; without the final term it would be year 400.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
      !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
    return {};
  }
  // The day is not checked against its month: 2023-02-30 counts two days past the 28th and becomes
  // March 2.
  std::int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
  std::int64_t seconds = days * 86'400 + hour * 3'600 + minute * 60 + second;
  return {std::clamp<std::int64_t>(seconds * kTicksPerSecond, 0, kMaxTicks), kind};
}

// system_clock counts nanoseconds (libstdc++) or microseconds (libc++). Conversions clamp in
// whichever unit is coarser, so neither side overflows.
DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point time) {
  using Duration = std::chrono::system_clock::duration;
  const Ticks lowest(-kUnixEpochTicks);
  const Ticks highest(kMaxTicks - kUnixEpochTicks);
  Duration sinceEpoch = time.time_since_epoch();
  if constexpr (std::ratio_greater_v<Duration::period, Ticks::period>) {
    // The bounds are rounded inward, so a clamped time still lies within the tick range after
    // conversion.
    sinceEpoch = std::clamp(sinceEpoch, std::chrono::ceil<Duration>(lowest), std::chrono::floor<Duration>(highest));
  }
  // Floor rounds towards the past on both sides of 1970: one nanosecond before it becomes tick -1,
  // not 0.
  Ticks clamped = std::clamp(std::chrono::floor<Ticks>(sinceEpoch), lowest, highest);
  return {clamped.count() + kUnixEpochTicks, DateTimeKind::Utc};
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
  using Duration = std::chrono::system_clock::duration;
  Ticks sinceEpoch(ticks - kUnixEpochTicks);
  // A 64-bit nanosecond clock reaches only about 292 years either side of 1970, so a date in year
  // 9999 ends at its maximum.
  if constexpr (std::ratio_less_v<Duration::period, Ticks::period>) {
    sinceEpoch = std::clamp(sinceEpoch, std::chrono::ceil<Ticks>(Duration::min()),
                            std::chrono::floor<Ticks>(Duration::max()));
  }
  return std::chrono::system_clock::time_point(std::chrono::floor<Duration>(sinceEpoch));
}

std::int64_t DateTime::ToBinary() const {
  // The mask keeps a negative tick count from spilling into the kind bits. Local, 2, sets the top
  // bit and so makes the result negative.
  auto bits = static_cast<std::uint64_t>(ticks & kTicksMask) | (static_cast<std::uint64_t>(kind) << 62);
  return static_cast<std::int64_t>(bits);
}

bool DateTime::FromBinary(std::int64_t binary, DateTime& out) {
  // Unsigned, so the shift brings in zeros and Local reads back as 2 rather than -2.
  auto bits = static_cast<std::uint64_t>(binary);
  auto kindBits = static_cast<int>(bits >> 62);
  auto t = static_cast<std::int64_t>(bits & static_cast<std::uint64_t>(kTicksMask));
  // 62 bits can hold more than kMaxTicks, so the ticks need their own check.
  if (kindBits > 2 || t > kMaxTicks) return false;
  out = DateTime(t, static_cast<DateTimeKind>(kindBits));
  return true;
}

std::string DateTime::ToText() const {
  // The ticks field is public and may hold anything; a value out of range is printed as the
  // nearest end.
  std::int64_t t = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  std::int64_t days = t / kTicksPerDay;
  std::int64_t inDay = t % kTicksPerDay;
  Civil c = CivilFromDays(days - kDaysToUnixEpoch);
  // 45296 seconds, for example, print as 12:34:56.
  std::int64_t seconds = inDay / kTicksPerSecond;
  using engine::NumberText::Decimal;
  return Decimal(c.year, 4) + "-" + Decimal(c.month, 2) + "-" + Decimal(c.day, 2) + "T" + Decimal(seconds / 3600, 2) +
         ":" + Decimal(seconds / 60 % 60, 2) + ":" + Decimal(seconds % 60, 2) + "." +
         Decimal(inDay % kTicksPerSecond, 7) + (kind == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace Zarn::HandyPrefs
