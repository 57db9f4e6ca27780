/*
 * Converts between epoch seconds and calendar readings, leaving the time zone rules to the C
 * library's mktime and localtime_r. Both directions refresh the zone first, and Utc dates bypass
 * the zone because their reading already counts epoch seconds. The current time comes from one
 * replaceable clock, and results returned as int pass through a clamp. The clock and the zone
 * cache are unsynchronised process-wide state.
 */
#include "foundation/UnixTime.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace foundation {
namespace {

using namespace std::chrono;

UnixTime::Clock& CurrentClock() {
    static UnixTime::Clock clock;
    return clock;
}

// Saturates instead of wrapping: 2147483648 becomes 2147483647.
int Clamp32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Reads the time zone again when TZ changed or a second has passed: tzset() looks at the zone
// file on every call, and readings are taken many times a frame.
void RefreshTimeZone() {
    static std::string lastZone;
    static steady_clock::time_point lastRead;
    static bool read = false;
    const char* zone = std::getenv("TZ");
    // The "=" prefix keeps a TZ set to empty ("=") apart from an unset one (""), since the two can
    // select different zones.
    const std::string current = zone ? std::string("=") + zone : std::string();
    // The steady clock keeps the one-second interval independent of changes to the system time and
    // of a clock installed by SetClock.
    const auto now = steady_clock::now();
    if (!read || current != lastZone || now - lastRead >= seconds(1)) {
        tzset();
        read = true;
        lastZone = current;
        lastRead = now;
    }
}

// Seconds since the epoch of the instant that a local wall-clock reading shows.
std::int64_t LocalReadingToUnix(local_seconds reading) {
    const auto day = floor<days>(reading);
    const year_month_day date(day);
    const hh_mm_ss time(reading - day);
    tm parts{};
    // tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value lets mktime work out whether daylight saving applies; 0 would declare
    // standard time and shift summer readings by the saving. For a reading that a clock change
    // skips or repeats, the C library picks the instant.
    parts.tm_isdst = -1;
    RefreshTimeZone();
    return static_cast<std::int64_t>(mktime(&parts));
}

// The local wall-clock reading of an instant.
local_seconds UnixToLocalReading(std::int64_t unixSeconds) {
    const auto t = static_cast<time_t>(unixSeconds);
    tm parts{};
    // localtime_r, unlike localtime, is not required to read TZ itself, so the zone must be
    // refreshed before it.
    RefreshTimeZone();
    localtime_r(&t, &parts);
    const year_month_day date{year(parts.tm_year + 1900),
                              month(static_cast<unsigned>(parts.tm_mon + 1)),
                              day(static_cast<unsigned>(parts.tm_mday))};
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::int64_t ToUnix(const DateTime& date) {
    if (date.kind == DateTimeKind::Utc) {
        return date.reading.time_since_epoch().count();
    }
    return LocalReadingToUnix(date.reading);
}

}  // namespace

DateTime DateTime::FromCalendar(int y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s,
                                DateTimeKind kind) {
    // The date is not validated: a day past the month's end runs on into the next month, so 31
    // February 2023 becomes 3 March.
    const local_days day(year(y) / month(mo) / std::chrono::day(d));
    return DateTime{day + hours(h) + minutes(mi) + seconds(s), kind};
}

year_month_day DateTime::Date() const {
    // floor rounds toward the past, so one second before the epoch falls on 1969-12-31, and
    // TimeOfDay then gives 23:59:59 rather than a negative time.
    return year_month_day(floor<days>(reading));
}

hh_mm_ss<seconds> DateTime::TimeOfDay() const {
    return hh_mm_ss<seconds>(reading - floor<days>(reading));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime{local_seconds(seconds(LocalReadingToUnix(reading))), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    // Only the label changes here, because an unspecified reading already counts as local;
    // converting it would shift the time.
    if (kind == DateTimeKind::Unspecified) {
        return DateTime{reading, DateTimeKind::Local};
    }
    return DateTime{UnixToLocalReading(reading.time_since_epoch().count()), DateTimeKind::Local};
}

int UnixTime::CurrentTime() {
    return Clamp32(CurrentTime64());
}

system_clock::time_point UnixTime::Now() {
    // An empty std::function means the system clock; calling it unchecked would throw
    // std::bad_function_call.
    return CurrentClock() ? CurrentClock()() : system_clock::now();
}

std::int64_t UnixTime::CurrentTime64() {
    return duration_cast<seconds>(Now().time_since_epoch()).count();
}

int UnixTime::ToTimestamp(const DateTime& date) {
    return Clamp32(ToUnix(date));
}

DateTime UnixTime::ToDateTime(std::int64_t secondsSinceEpoch) {
    return DateTime{UnixToLocalReading(secondsSinceEpoch), DateTimeKind::Local};
}

seconds UnixTime::Difference(std::int64_t timeStamp1, std::int64_t timeStamp2) {
    const std::int64_t difference = timeStamp1 - timeStamp2;
    return seconds(difference < 0 ? -difference : difference);
}

seconds UnixTime::TimePassedSince(std::int64_t unixTimestamp) {
    // Starts from the clamped 32-bit time but subtracts in 64 bits, so the difference itself is
    // not cut to 32 bits.
    return seconds(static_cast<std::int64_t>(CurrentTime()) - unixTimestamp);
}

int UnixTime::FromMilliseconds(std::int64_t milliseconds) {
    // Integer division drops the fraction toward zero, so 1999 gives 1 and -1999 gives -1;
    // clamping after it lets millisecond values beyond 32 bits through intact.
    return Clamp32(milliseconds / 1000);
}

void UnixTime::SetClock(Clock clock) {
    CurrentClock() = std::move(clock);
}

}  // namespace foundation
