#pragma once
// The plus calendar's log channel.

#include <string_view>

namespace features::calendars::PlusCalendar {

inline constexpr std::string_view LogChannelName = "pluscalendar";

}  // namespace features::calendars::PlusCalendar
