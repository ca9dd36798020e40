#pragma once
// DateTime: a calendar instant as 100-nanosecond ticks since 0001-01-01T00:00:00 (proleptic
// Gregorian calendar), tagged with what the ticks count in: unspecified, UTC or local time.
// Valid ticks run from 0 to kMaxTicks (9999-12-31T23:59:59.9999999).
//
// The 64-bit binary form keeps the ticks in the low 62 bits and the kind in the top two,
// read as a signed integer (Local values are negative).
//
// Leaves out: time zones. ToSystemClock() reads the ticks as UTC whatever the kind.

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace Zarn::HandyPrefs {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks_, DateTimeKind kind_) : ticks(ticks_), kind(kind_) {}

  // Fields as written on a calendar (year 1-9999, month 1-12, day 1-31, hour 0-23, minute and
  // second 0-59). A field outside its range gives DateTime{}; a day past the end of its month
  // runs on into the next month.
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           DateTimeKind kind = DateTimeKind::Unspecified);
  // A Utc value, clamped to the valid tick range.
  static DateTime FromSystemClock(std::chrono::system_clock::time_point time);
  // Clamped to what system_clock can represent.
  std::chrono::system_clock::time_point ToSystemClock() const;

  std::int64_t ToBinary() const;
  // False (and `out` unchanged) when the kind bits are 3 or the ticks exceed kMaxTicks.
  static bool FromBinary(std::int64_t binary, DateTime& out);

  // ISO 8601 with seven fraction digits and "Z" for Utc: "2024-01-01T00:00:00.0000000Z".
  std::string ToText() const;

  // Same ticks and same kind.
  constexpr bool operator==(const DateTime&) const = default;
};

}  // namespace Zarn::HandyPrefs
