#pragma once
// PlusCalendar::Event: the plus calendar's timed event (namespace
// features::calendars::PlusCalendar). For now only the entry the shop's cards call: ShowPlusScene
// logs the request and opens nothing until the calendar and its pass scene are built.
//
// Rules: main thread only.

namespace features::calendars::PlusCalendar {

class Event {
public:
    // Opens the plus calendar's pass scene (single or multiple item variant).
    static void ShowPlusScene();
};

}  // namespace features::calendars::PlusCalendar
