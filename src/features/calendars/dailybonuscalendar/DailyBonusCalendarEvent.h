#pragma once
// DailyBonusCalendar::Event: the daily bonus calendar's timed event (namespace
// features::calendars::DailyBonusCalendar). For now only the entry the shop's cards call:
// ShowPlusLayer logs the request and opens nothing until the calendar and its plus layer are built.
//
// Rules: main thread only.

namespace features::calendars::DailyBonusCalendar {

class Event {
public:
    // Opens the daily bonus calendar's plus layer (single or multiple item variant).
    static void ShowPlusLayer();
};

}  // namespace features::calendars::DailyBonusCalendar
