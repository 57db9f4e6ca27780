/*
 * Runs the popup's countdown and forwards its buy button to the event. Initialize ignores the
 * scene parameter and starts a one-second timer on Refresh, which turns the time to the calendar's
 * end into text for timerLabel. A tick without label, event or data changes nothing, and the next
 * one tries again.
 */
#include "features/calendars/dailybonuscalendar/ReminderScene.h"

#include <chrono>
#include <string>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

void ReminderScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "dbc-reminder-scene", foundation::Action(this, &ReminderScene::Refresh), 1.0, -1,
        true);
}

void ReminderScene::Refresh() {
    auto* event = Event::Instance();
    if (!timerLabel || !event || !event->Data()) {
        return;
    }
    // Server time, so a wrong device clock doesn't shift the countdown.
    const std::int64_t now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    const auto span = std::chrono::duration_cast<core::l10n::CoreExtensionMethods::TimeSpan>(
        std::chrono::seconds(event->Data()->Calendar.End - now));
    std::string left = core::l10n::CoreExtensionMethods::Readable(span, true, true, true, 1);
    // The unit word comes with a trailing blank.
    while (!left.empty() && left.back() == ' ') {
        left.pop_back();
    }
    timerLabel->SetReplacements("timeleft", left, "", "");
}

void ReminderScene::OnTapBuyButton() {
    if (auto* event = Event::Instance()) {
        event->ShowPlusLayer();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
