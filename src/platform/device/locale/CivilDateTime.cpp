#include "platform/device/locale/CivilDateTime.h"

#include <chrono>

namespace platform::device {

bool CivilDateTime::IsValid() const {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && date.ok() && hour >= 0 &&
           hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

int CivilDateTime::DayOfWeek() const {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding());
}

CivilDateTime CivilDateTime::FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(seconds + std::int64_t{utcOffsetMinutes} * 60)};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    CivilDateTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    out.utcOffsetMinutes = utcOffsetMinutes;
    return out;
}

}  // namespace platform::device
