#pragma once
// CalendarDoorsLine: "Calendar: today door <n> | bought <days> | locked <days> | currency <n>"
// once a calendar strip is built and whenever that summary changes (namespace
// features::calendars::DailyBonusCalendar). Today's door follows the backend's current day;
// days are shown from 1 and joined into ranges ("1-4,7"), "none" for no day.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "ui/player/PlayerLine.h"

namespace features::calendars::DailyBonusCalendar {

class CalendarDoorsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(const DataResponse::Data& data);
    // "1-4,7" for the shown numbers 1, 2, 3, 4 and 7 (sorted input).
    static std::string Ranges(const std::vector<int>& numbers);

private:
    std::string _last;
};

}  // namespace features::calendars::DailyBonusCalendar
