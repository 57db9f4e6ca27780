/*
 * Picks the popup's text from the door's day compared with the calendar's current day. Without the
 * text field, event data or a readable "dayConfig" the text stays as it is.
 */
#include "features/calendars/dailybonuscalendar/LockedDayScene.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

void LockedDayScene::Initialize(const core::scenes::SceneParameter& parameter) {
    DataResponse::DayConfig day;
    auto* event = Event::Instance();
    if (!desc || !event || !event->Data() ||
        !foundation::ExtensionMethods::TryGetValueAs(parameter, "dayConfig", day) || day.Active) {
        return;
    }
    const auto& calendar = event->Data()->Calendar;
    // With current day 5, door 8 shows the date of day 8. Doors 3 and 5 both take the other text,
    // as an equal day is not later.
    if (calendar.CurrentDay < day.Day) {
        desc->SetTranslationSlug(event->GetLocalizedTextSlugVariant("this_door_closed_wait", true));
        desc->SetReplacements(
            "date",
            core::l10n::CoreExtensionMethods::DateFormatted(calendar.GetCalendarDayDate(day.Day)),
            "", "");
    } else {
        desc->SetTranslationSlug(event->GetLocalizedTextSlugVariant("previous_open", true));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
