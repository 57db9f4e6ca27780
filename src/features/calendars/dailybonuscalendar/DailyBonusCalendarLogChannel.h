#pragma once
// The log channel of the daily bonus calendar ("[dailybonuscalendar] ..."), registered with
// the feature.

#include <string_view>

namespace features::calendars::DailyBonusCalendar {

inline constexpr std::string_view LogChannelName = "dailybonuscalendar";

}  // namespace features::calendars::DailyBonusCalendar
