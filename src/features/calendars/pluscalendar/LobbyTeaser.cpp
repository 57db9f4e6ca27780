/*
 * Opens the pass scene on a tap, through a static call that needs no event instance.
 */
#include "features/calendars/pluscalendar/LobbyTeaser.h"

#include "features/calendars/pluscalendar/PlusCalendarEvent.h"

namespace features::calendars::PlusCalendar {

void LobbyTeaser::OnTeaserTap() {
    Event::ShowPlusScene();
}

}  // namespace features::calendars::PlusCalendar
