/*
 * Fills a draw day's labels from a broadcast and reports its selection through Selected. A click
 * and a call to Activate raise the same event, so listeners need not tell them apart. Initialize
 * must come first, as Broadcast() is empty until then.
 */
#include "features/calendars/dailybonuscalendar/DaySelect.h"

#include "core/l10n/LocalizationManager.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/SwapButton.h"

namespace features::calendars::DailyBonusCalendar {

std::string DaySelect::GetDaySuffix(int day) {
    auto* localization = core::l10n::LocalizationManager::Running();
    // English is the fallback while no localisation runs.
    return RaffleRules::DaySuffix(day, localization ? localization->Locale() : "en");
}

void DaySelect::Initialize(const DataResponse::Broadcast& broadcast) {
    GetObject().SetName(broadcast.Slug);
    // Keeps its own copy, so the day does not depend on the lifetime of the caller's broadcast.
    _broadcast = broadcast;
    if (button) {
        _clicked = button->Clicked.SubscribeScoped([this] { Selected.Raise(*this); });
    }
    const auto date = broadcast.StartDateTime().Date();
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const std::string dayText = std::to_string(day) + GetDaySuffix(day);
    // The month number is not padded: March gives "timemonth.month_short_3".
    const std::string monthSlug =
        "timemonth.month_short_" + std::to_string(static_cast<unsigned>(date.month()));
    for (auto* label : {dayLabel, offDayLabel}) {
        if (label) {
            label->SetText(dayText);
        }
    }
    for (auto* label : {monthLabel, offMonthLabel}) {
        if (label) {
            label->SetTranslationSlug(monthSlug);
        }
    }
}

// The button is switched on here because DaySelection's listener only switches the other days off.
// Without a button the event is still raised.
void DaySelect::Activate() {
    if (button) {
        button->SetActive(true);
    }
    Selected.Raise(*this);
}

}  // namespace features::calendars::DailyBonusCalendar
