/*
 * Works out month lengths and the current date with std::chrono, and checks a birth date against
 * those lengths.
 */
#include "features/profile/profile/Calendar.h"

#include <chrono>

#include "foundation/UnixTime.h"

namespace features::profile::ProfileV2::Calendar {

int DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto last = std::chrono::year_month_day_last(
        std::chrono::year(year),
        std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(month))));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The month needs no test of its own: outside 1 to 12 DaysInMonth gives 0, so no day from 1 up
// passes. 29 February 2001 fails because that month has 28 days.
bool IsValid(const BirthDate& date) {
    return date.year >= 1 && date.year <= 9999 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

BirthDate Today() {
    // year_month_day is built from whole days, so the time of day is floored away first.
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(foundation::UnixTime::Now()));
    return {.day = static_cast<int>(static_cast<unsigned>(today.day())),
            .month = static_cast<int>(static_cast<unsigned>(today.month())),
            .year = static_cast<int>(today.year())};
}

}  // namespace features::profile::ProfileV2::Calendar
