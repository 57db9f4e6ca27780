// The plus calendar: for now its log channel only (its event comes with the calendars).

#include "core/feature/FeatureRegistry.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"

CASINO_FEATURE_REGISTRATION(calendars, pluscalendar) {
    registration.AddLogChannel(features::calendars::PlusCalendar::LogChannelName);
}
