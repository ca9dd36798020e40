/*
 * Converts between calendar fields, system_clock times, a packed 64-bit form and text, with the
 * tick count since year 1 as the common middle form. Calendar work goes through chrono's day count
 * from 1970, shifted by kDaysToUnixEpoch. ToBinary and FromBinary share one bit layout, so they
 * must change together.
 */
#include "framework/prefs/DateTime.h"

#include <algorithm>
#include <ratio>

#include "engine/core/NumberText.h"

namespace Zarn::HandyPrefs {

namespace {

// kMaxTicks is below 2^62, so the mask loses nothing from a valid tick count.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;
// Ties the tick constant to chrono's own calendar: both sides give 719162 days.
static_assert(kDaysToUnixEpoch == -std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch().count());

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
      !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
    return {};
  }
  // A day past the month's end is not ok(), but converts as that many days after its first.
  std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                   std::chrono::day{static_cast<unsigned>(day)}};
  // With 30 February 2023, chrono counts 29 days on from 1 February and lands on 2 March.
  std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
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
    // Microseconds are clamped before they become ticks, because multiplying by ten could
    // overflow. Rounding the bounds inwards keeps them inside the valid range.
    sinceEpoch = std::clamp(sinceEpoch, std::chrono::ceil<Duration>(lowest), std::chrono::floor<Duration>(highest));
  }
  // Floor rounds towards the past, so 1 ns before 1970 becomes tick -1, not 0.
  Ticks clamped = std::clamp(std::chrono::floor<Ticks>(sinceEpoch), lowest, highest);
  return {clamped.count() + kUnixEpochTicks, DateTimeKind::Utc};
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
  using Duration = std::chrono::system_clock::duration;
  Ticks sinceEpoch(ticks - kUnixEpochTicks);
  if constexpr (std::ratio_less_v<Duration::period, Ticks::period>) {
    // Nanoseconds in 64 bits reach only about the years 1677 to 2262, so a date in 9999 comes back
    // as the 2262 limit.
    sinceEpoch = std::clamp(sinceEpoch, std::chrono::ceil<Ticks>(Duration::min()),
                            std::chrono::floor<Ticks>(Duration::max()));
  }
  return std::chrono::system_clock::time_point(std::chrono::floor<Duration>(sinceEpoch));
}

std::int64_t DateTime::ToBinary() const {
  auto bits = static_cast<std::uint64_t>(ticks & kTicksMask) | (static_cast<std::uint64_t>(kind) << 62);
  return static_cast<std::int64_t>(bits);
}

bool DateTime::FromBinary(std::int64_t binary, DateTime& out) {
  auto bits = static_cast<std::uint64_t>(binary);
  // The shift is unsigned, so Local gives 2; a signed shift would give a negative number.
  auto kindBits = static_cast<int>(bits >> 62);
  auto t = static_cast<std::int64_t>(bits & static_cast<std::uint64_t>(kTicksMask));
  // 62 bits can hold more than kMaxTicks, so the range needs its own check.
  if (kindBits > 2 || t > kMaxTicks) return false;
  out = DateTime(t, static_cast<DateTimeKind>(kindBits));
  return true;
}

std::string DateTime::ToText() const {
  // The ticks field is public and may hold anything; clamping keeps the year within 1 to 9999 and
  // the remainders non-negative.
  std::int64_t t = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  std::int64_t days = t / kTicksPerDay;
  std::int64_t inDay = t % kTicksPerDay;
  std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - kDaysToUnixEpoch}}};
  std::int64_t seconds = inDay / kTicksPerSecond;
  using engine::NumberText::Decimal;
  // 3723 seconds into the day gives 01:02:03. Local and Unspecified both end without a suffix, so
  // the text does not tell them apart.
  return Decimal(static_cast<int>(date.year()), 4) + "-" + Decimal(static_cast<unsigned>(date.month()), 2) + "-" +
         Decimal(static_cast<unsigned>(date.day()), 2) + "T" + Decimal(seconds / 3600, 2) +
         ":" + Decimal(seconds / 60 % 60, 2) + ":" + Decimal(seconds % 60, 2) + "." +
         Decimal(inDay % kTicksPerSecond, 7) + (kind == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace Zarn::HandyPrefs
