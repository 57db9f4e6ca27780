/*
 * Runs the base class activation first, then hands the event's doors to the DaysManager and ends
 * with the event's reminder call.
 */
#include "features/calendars/dailybonuscalendar/CalenderView.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

DaysManager* CalenderView::Manager() const {
    return GetObject().GetComponent<DaysManager>();
}

void CalenderView::Activate(bool instant) {
    SwitchViewController::Activate(instant);
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    // A missing manager or missing data skips only the strip; the reminder below is still offered.
    // Only a missing event ends the call early.
    if (auto* manager = Manager(); manager && event->Data()) {
        manager->Initialize(event->Data()->Calendar.Rewards);
    }
    event->TryShowLastWeekReminder();
}

}  // namespace features::calendars::DailyBonusCalendar
