/*
 * Hands a tap on to the calendar event; while no event instance exists, the tap has no effect.
 */
#include "features/calendars/dailybonuscalendar/LobbyTeaser.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

namespace features::calendars::DailyBonusCalendar {

void LobbyTeaser::Clicked() {
    if (auto* event = Event::Instance()) {
        event->ShowPlusLayer();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
