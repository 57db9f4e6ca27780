/*
 * Keeps a text in step with the trophy wallet, read through the calendar event's services; a
 * missing wallet service shows as 0.
 */
#include "features/calendars/dailybonuscalendar/TrophyUpdater.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace features::calendars::DailyBonusCalendar {

void TrophyUpdater::Start() {
    if (const auto& subscribe = Event::GetServices().subscribeTrophyWallet) {
        // The callback holds a Ref, not the raw pointer, so a notification arriving after this
        // component is gone does nothing.
        const platform::engine::Ref<TrophyUpdater> self(this);
        _wallet = subscribe([self] {
            if (auto* updater = self.Get()) {
                updater->Show();
            }
        });
    }
    // Fills in the first value, since the subscription only reports later changes.
    Show();
}

void TrophyUpdater::Show() {
    const auto& wallet = Event::GetServices().trophyWallet;
    if (auto* text = GetObject().GetComponent<platform::ui::Text>()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(wallet ? wallet() : 0));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
