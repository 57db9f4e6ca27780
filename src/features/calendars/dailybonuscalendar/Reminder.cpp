/*
 * Drives the widget from the server's clock and the event's data. Start hooks up the button and a
 * timer that runs Refresh, which updates the label, the two faces and the button. SecondsLeft and
 * InLastWeek serve both Refresh and OnTap, so the display and the tap follow the same limit.
 */
#include "features/calendars/dailybonuscalendar/Reminder.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/TextReplacement.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/Action.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

// Seconds until the calendar's end by the server's clock; none without a tree.
std::optional<std::int64_t> SecondsLeft() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(event->Data()->Calendar.End) -
           foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
}

bool InLastWeek(std::int64_t secondsLeft) {
    // The limit is inclusive: at 7 days it is 7 * 86400 = 604800 seconds. Negative values, after
    // the end, pass as well.
    return static_cast<double>(secondsLeft) <= Event::LastWeekDays * 86400.0;
}

bool PlusBought() {
    auto* event = Event::Instance();
    return event && event->Data() && event->Data()->Plus.Bought;
}

}  // namespace

void Reminder::Start() {
    if (auto* button = GetObject().GetComponent<ui::DefaultButton>()) {
        _tap = button->onClickEvent.SubscribeScoped([this] { OnTap(); });
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "dbc-reminder", foundation::Action(this, &Reminder::Refresh), 1.0, -1, true);
}

void Reminder::Refresh() {
    const auto left = SecondsLeft();
    // Without data the widget keeps what it last showed, and the next tick tries again.
    if (!left) {
        return;
    }
    if (auto* label = timerLabel.Get()) {
        const auto span = std::chrono::duration_cast<core::l10n::CoreExtensionMethods::TimeSpan>(
            std::chrono::seconds(*left));
        label->SetReplacements(core::l10n::TextReplacement(
            "timeleft", core::l10n::CoreExtensionMethods::Readable(span, true, true, true, 4)));
    }
    const bool last = InLastWeek(*left);
    if (auto* face = normal.Get()) {
        face->SetActive(!last);
    }
    if (auto* face = lastWeek.Get()) {
        face->SetActive(last);
    }
    if (auto* button = GetObject().GetComponent<ui::DefaultButton>()) {
        button->interactable = !PlusBought();
    }
}

void Reminder::OnTap() {
    // Checked afresh, because the button's state can be up to a second old.
    const auto left = SecondsLeft();
    if (left && InLastWeek(*left) && !PlusBought()) {
        // A value in left proves that Event::Instance() exists, so it isn't checked again here.
        Event::Instance()->ShowPlusLayer();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
