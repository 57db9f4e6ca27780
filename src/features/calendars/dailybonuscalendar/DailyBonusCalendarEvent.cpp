#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "foundation/Log.h"

namespace features::calendars::DailyBonusCalendar {

void Event::ShowPlusLayer() {
    foundation::Log::Print(
        "ShowPlusLayer: the daily bonus calendar is not available in this client", LogChannelName);
}

}  // namespace features::calendars::DailyBonusCalendar
