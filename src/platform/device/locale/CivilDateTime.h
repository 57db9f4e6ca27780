#pragma once
// CivilDateTime: a calendar date and wall-clock time as a display text shows it, with the
// offset from UTC that "zzz" prints. No time zone rules are applied anywhere: the fields are
// printed as they are.
//
//   CivilDateTime t{2023, 12, 31, 14, 5, 0};
//   DateTimeFormatter::Format(t, "g", *CultureInfo::Get("de-DE"));   // "31.12.2023 14:05"
//
// Rules: a plain value. Month 1..12, day 1..31, hour 0..23, minute and second 0..59,
// millisecond 0..999; IsValid tells whether the fields form a real date.

#include <cstdint>

namespace platform::device {

struct CivilDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffsetMinutes = 0;

    bool IsValid() const;
    // 0 = Sunday ... 6 = Saturday (proleptic Gregorian calendar).
    int DayOfWeek() const;

    // The UTC moment of Unix seconds, moved by the offset into local wall-clock fields.
    static CivilDateTime FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes = 0);
};

}  // namespace platform::device
