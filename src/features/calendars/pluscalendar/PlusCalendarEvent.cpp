#include "features/calendars/pluscalendar/PlusCalendarEvent.h"

#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"
#include "foundation/Log.h"

namespace features::calendars::PlusCalendar {

void Event::ShowPlusScene() {
    foundation::Log::Print("ShowPlusScene: the plus calendar is not available in this client",
                           LogChannelName);
}

}  // namespace features::calendars::PlusCalendar
