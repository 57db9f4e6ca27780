/*
 * Converts dates between JSON values and DateTime. A number goes through a range check to the
 * Unix-time conversion; a text is walked left to right by one cursor through date, optional time
 * and optional zone, and each part must match before the next is read. Input that does not fit
 * raises a TypeError. Writing produces a text that the same parser reads back.
 */
#include "core/network/transport/DateTimeCodec.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace foundation::json {
namespace {

using namespace std::chrono;

// Reads `count` digits at `pos`; false when they are not all digits.
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // This bound also covers a position past the end, so callers may pass one without checking it
    // first.
    if (pos + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

foundation::DateTime ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order of the tests matters: the length check must come before text[4] and text[7] are
    // indexed.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day)) {
        throw TypeError("not an ISO 8601 date: " + std::string(text));
    }
    std::size_t pos = 10;
    // Without a time the clock fields stay 0, so "2024-03-01" reads as midnight.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!Digits(text, pos + 1, 2, hour) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !Digits(text, pos + 4, 2, minute)) {
            throw TypeError("not an ISO 8601 time: " + std::string(text));
        }
        // Skips the separator and "HH:MM", moving the cursor from 10 to 16; seconds, when present,
        // move it on to 19.
        pos += 6;
        if (pos < text.size() && text[pos] == ':') {
            if (!Digits(text, pos + 1, 2, second)) {
                throw TypeError("not an ISO 8601 time: " + std::string(text));
            }
            pos += 3;
        }
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                ++pos;  // fractions of a second are dropped
            }
        }
    }
    // The digits alone prove no real date: 2023-02-29 passes the pattern and is rejected by ok().
    // A leap second, written as 60, is rejected too.
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw TypeError("not a valid date: " + std::string(text));
    }
    // Built as a reading without a zone; the branches below change the kind to Utc once a zone is
    // found.
    foundation::DateTime result = foundation::DateTime::FromCalendar(
        year, static_cast<unsigned>(month), static_cast<unsigned>(day), static_cast<unsigned>(hour),
        static_cast<unsigned>(minute), static_cast<unsigned>(second),
        foundation::DateTimeKind::Unspecified);
    if (pos == text.size()) {
        return result;
    }
    // "Z" must be the last character; with text after it, the sign test below throws.
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        result.kind = foundation::DateTimeKind::Utc;
        return result;
    }
    int offsetHours = 0, offsetMinutes = 0;
    const char sign = text[pos];
    if ((sign != '+' && sign != '-') || !Digits(text, pos + 1, 2, offsetHours) ||
        pos + 3 >= text.size() || text[pos + 3] != ':' ||
        !Digits(text, pos + 4, 2, offsetMinutes) || pos + 6 != text.size()) {
        throw TypeError("not an ISO 8601 zone: " + std::string(text));
    }
    const seconds offset = hours(offsetHours) + minutes(offsetMinutes);
    // A positive offset means the local clock is ahead of UTC, so it is subtracted:
    // 2024-03-01T00:30:00+01:00 becomes 2024-02-29T23:30:00 UTC.
    result.reading = sign == '+' ? result.reading - offset : result.reading + offset;
    result.kind = foundation::DateTimeKind::Utc;
    return result;
}

}  // namespace

foundation::DateTime Codec<foundation::DateTime>::Read(const Value& v, ReadContext& c) {
    if (v.IsNumber()) {
        // Years 1 to 9999, with a day's margin for the local offset: what ISO 8601's four
        // digits write back.
        constexpr std::int64_t kFirst = -62135596800 + 86400;
        constexpr std::int64_t kLast = 253402300799 - 86400;
        const std::int64_t seconds = Codec<std::int64_t>::Read(v, c);
        // Both bounds are inclusive: 0001-01-02T00:00:00 and 9999-12-30T23:59:59 in UTC. The day
        // left at either end keeps the local reading within four-digit years.
        if (seconds < kFirst || seconds > kLast) {
            throw TypeError("a date of " + std::to_string(seconds) +
                            " Unix seconds lies outside the years 1 to 9999");
        }
        return foundation::UnixTime::ToDateTime(seconds);
    }
    if (!v.IsString()) {
        throw TypeError("a date is a text or a number");
    }
    return ParseIso(v.AsString());
}

// Only Utc gets a suffix, so a date of another kind reads back as Unspecified with the same clock
// reading. Fractions are not written.
Value Codec<foundation::DateTime>::Write(const foundation::DateTime& v) {
    const auto date = v.Date();
    const auto time = v.TimeOfDay();
    char text[32];
    // The casts fix the argument types to match the format, since the width of a chrono count
    // varies by platform.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld%s",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()),
                  v.kind == foundation::DateTimeKind::Utc ? "Z" : "");
    return Value(std::string(text));
}

}  // namespace foundation::json
