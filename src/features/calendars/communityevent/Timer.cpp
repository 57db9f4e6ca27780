/*
 * Schedules a one-second repeating tick that writes the event's remaining time into a label.
 */
#include "features/calendars/communityevent/Timer.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace features::calendars::CommunityEvent {

void Timer::Start() {
    // The repeating action holds a Ref rather than a raw pointer, so a tick that finds the timer
    // gone does nothing.
    const platform::engine::Ref<Timer> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "communityevent-timer",
        [self] {
            if (auto* timer = self.Get()) {
                timer->Tick();
            }
        },
        1.0, -1, true);
}

void Timer::Tick() {
    auto* event = Event::Instance();
    // While the event is missing, has no data or is inactive, the label keeps its last text.
    if (!event || !event->DataController() || !event->DataController()->IsCommunityEventActive() ||
        !timerTxt) {
        return;
    }
    timerTxt->SetText(
        core::l10n::CoreExtensionMethods::Formatted(event->TimeUntilEnd(), true, true));
}

}  // namespace features::calendars::CommunityEvent
