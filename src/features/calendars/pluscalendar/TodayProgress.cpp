/*
 * Holds a copy of one stage and lets a repeating delayed action redraw whichever widgets the
 * template has wired.
 */
#include "features/calendars/pluscalendar/TodayProgress.h"

#include <chrono>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"

namespace features::calendars::PlusCalendar {

void TodayProgress::Set(const Network::Stage& stage) {
    _stage = stage;
    // Clears the previous repeat first; without this a second Set would leave two ticks running on
    // the component.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    foundation::ExtensionMethods::DelayAction(
        *this, [this] { Tick(); }, 1.0, -1, true);
}

void TodayProgress::Tick() {
    if (!_stage) {
        return;
    }
    const std::int64_t now = Network::ServerNow();
    if (timerLabel) {
        const auto left = std::chrono::seconds(Network::Seconds(_stage->ExpireAbsolute) - now);
        timerLabel->SetText(core::l10n::CoreExtensionMethods::Formatted(left, true, true));
    }
    if (progressbar) {
        progressbar->SetProgress(_stage->Progress());
        // A progress of 0.99 keeps the bar shown, 1.0 switches it off.
        progressbar->GetObject().SetActive(_stage->Progress() < 1.0f);
    }
    if (boostedFiller) {
        const auto* event = Event::Instance();
        // With no event or no calendar data the filler is switched off, not left as it was.
        boostedFiller->SetActive(event && event->Data() && event->Data()->BoosterRunning(now));
    }
}

}  // namespace features::calendars::PlusCalendar
