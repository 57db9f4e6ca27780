#pragma once
// The daily bonus calendar's log channel.

#include <string_view>

namespace features::calendars::DailyBonusCalendar {

inline constexpr std::string_view LogChannelName = "DailyBonusCalendar";

}  // namespace features::calendars::DailyBonusCalendar
