#pragma once
// DailyBonusCalendarLine: "Daily bonus calendar: <theme> | doors <bought> of <all> bought |
// currency <n> | plus yes/no | factory <n> ready" whenever the held tree's summary changes
// (a new answer, a push, a trophy made).

#include <string>

#include "ui/player/PlayerLine.h"

namespace features::calendars::DailyBonusCalendar {

class Event;

class DailyBonusCalendarLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The summary of the event's tree; empty without one.
    static std::string Text(const Event& event);

private:
    std::string _last;
};

}  // namespace features::calendars::DailyBonusCalendar
