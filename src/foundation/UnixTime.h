#pragma once
// UnixTime: conversions between Unix timestamps (whole seconds since 1970-01-01 00:00:00 UTC)
// and calendar dates (namespace foundation).
//
//   int now = UnixTime::CurrentTime();
//   DateTime local = UnixTime::ToDateTime(now);              // kind Local
//   int back = UnixTime::ToTimestamp(local);                 // == now
//   std::chrono::seconds age = UnixTime::TimePassedSince(savedAt);
//
// A DateTime is a calendar reading (what a wall clock shows) with a kind telling whose clock:
// Utc, Local (the device's time zone, from the TZ setting) or Unspecified (read as local).
// Timestamps are 32-bit as the backend sends them; conversions to a timestamp clamp to the
// 32-bit range.
//
// Rules: main thread only (the clock source is process-wide). Tests replace the clock with
// SetClock.

#include <chrono>
#include <cstdint>
#include <functional>

namespace foundation {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    // The reading, counted from 1970-01-01 00:00:00 of the clock that `kind` names.
    std::chrono::local_seconds reading{};
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCalendar(int year, unsigned month, unsigned day, unsigned hour,
                                 unsigned minute, unsigned second, DateTimeKind kind);

    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay() const;

    // The same instant on the other clock (a Utc date stays as it is in ToUniversalTime, a
    // Local one in ToLocalTime; Unspecified is taken as local).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class UnixTime {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The current instant: the system clock's, or the one SetClock installed.
    static std::chrono::system_clock::time_point Now();
    // ToTimestamp of the current UTC time.
    static int CurrentTime();
    // The current time in whole seconds, not clamped (for values stored as 64 bits).
    static std::int64_t CurrentTime64();
    // Whole seconds since the epoch (truncated toward zero); a Local or Unspecified date is
    // taken as local time, a Utc date as UTC.
    static int ToTimestamp(const DateTime& date);
    // The epoch plus the seconds, as the device's local time (kind Local).
    static DateTime ToDateTime(std::int64_t seconds);
    static DateTime TimestampToDateTime(std::int64_t seconds) { return ToDateTime(seconds); }
    // |timeStamp1 - timeStamp2|.
    static std::chrono::seconds Difference(std::int64_t timeStamp1, std::int64_t timeStamp2);
    // CurrentTime - unixTimestamp; negative for a timestamp in the future.
    static std::chrono::seconds TimePassedSince(std::int64_t unixTimestamp);
    // milliseconds / 1000, the fraction dropped.
    static int FromMilliseconds(std::int64_t milliseconds);

    // Replaces the clock of CurrentTime; an empty clock restores the system clock.
    static void SetClock(Clock clock);
};

}  // namespace foundation
