// The daily bonus calendar: for now its log channel only (its event comes with the calendars).

#include "core/feature/FeatureRegistry.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"

CASINO_FEATURE_REGISTRATION(calendars, dailybonuscalendar) {
    registration.AddLogChannel(features::calendars::DailyBonusCalendar::LogChannelName);
}
