// The community event: the event, its scenes and teaser, its player line, its log channel and
// its reach into the daily bonus calendar.

#include <utility>

#include "core/feature/FeatureRegistry.h"
#include "features/calendars/communityevent/CommunityEventContent.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventLine.h"
#include "features/calendars/communityevent/CommunityEventLogChannel.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"

namespace {

using features::calendars::CommunityEvent::Event;
using Calendar = features::calendars::DailyBonusCalendar::Event;

// Each hook looks the calendar up when it is called, not when it is installed, so the calendar may
// appear, or change its data, later.
void InstallHooks() {
    Event::Services services;
    services.calendarBalance = []() -> std::int64_t {
        auto* calendar = Calendar::Instance();
        // Reads 0 both without a calendar and with a calendar that has no data yet.
        return calendar && calendar->Data() ? calendar->Data()->Collectables.Amount : 0;
    };
    services.calendarVariant = []() -> std::optional<std::string> {
        auto* calendar = Calendar::Instance();
        // No calendar gives nullopt, which CalendarVariant() turns into an empty string.
        return calendar ? calendar->Variant() : std::nullopt;
    };
    services.showCurrencyShop = [] {
        if (auto* calendar = Calendar::Instance()) {
            calendar->ShowCurrencyShop();
        }
    };
    // Installs the three hooks in one step, replacing any earlier set.
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(calendars, communityevent) {
    namespace CommunityEvent = features::calendars::CommunityEvent;
    registration.AddComponent<Event>("CommunityEvent", "community-event", 418);
    registration.AddContent(&CommunityEvent::RegisterCommunityEventContent);
    registration.AddPlayerLine<CommunityEvent::CommunityEventLine>();
    registration.AddLogChannel(CommunityEvent::LogChannelName);
    // The first function fills the hooks, the second names those still empty. A hook added to
    // Services has to be set in InstallHooks and checked in Unset().
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
