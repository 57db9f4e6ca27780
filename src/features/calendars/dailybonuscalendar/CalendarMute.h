#pragma once
// CalendarMute: the app-wide mute while calendar sound controllers live (namespace
// features::calendars::DailyBonusCalendar). Every controller that applies the calendar's mute
// flag holds it: the first holder remembers the app's own mute, and the last one to let go
// gives it back, whichever kind of controller (the calendar's, a theme's) goes last.
//
//   CalendarMute::Hold();       // when the controller is made
//   CalendarMute::Release();    // when it goes (only after a Hold)
//
// Rules: main thread only.

namespace features::calendars::DailyBonusCalendar {

class CalendarMute {
public:
    static void Hold();
    static void Release();
    static int Holders();
};

}  // namespace features::calendars::DailyBonusCalendar
