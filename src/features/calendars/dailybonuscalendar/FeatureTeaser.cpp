/*
 * Passes a tap on to the event, and does nothing while there is no event instance.
 */
#include "features/calendars/dailybonuscalendar/FeatureTeaser.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

namespace features::calendars::DailyBonusCalendar {

void FeatureTeaser::Clicked() {
    if (auto* event = Event::Instance()) {
        event->ShowCalendar();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
