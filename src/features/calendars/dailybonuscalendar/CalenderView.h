#pragma once
// CalenderView: the doors page of the calendar's main scene (namespace
// features::calendars::DailyBonusCalendar; spelled as the theme content names it). Showing it
// builds the strip from the event's doors (once per scene) and then offers the last-week
// reminder. Its DaysManager is the one on the same object.
//
// Rules: main thread only.

#include "ui/SwitchViewController.h"

namespace features::calendars::DailyBonusCalendar {

class DaysManager;

class CalenderView : public ui::SwitchViewController {
public:
    void Activate(bool instant) override;
    DaysManager* Manager() const;
};

}  // namespace features::calendars::DailyBonusCalendar
