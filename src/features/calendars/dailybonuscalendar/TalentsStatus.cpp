/*
 * Redraws the summary from the event's tree on a timer that runs only while the component is
 * enabled. Each tick takes one server time and derives the amount, the full state, the countdown
 * and the progress from it, so they fit together. Widgets left unset in the scene are skipped one
 * by one.
 */
#include "features/calendars/dailybonuscalendar/TalentsStatus.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::calendars::DailyBonusCalendar {

void TalentsStatus::OnEnable() {
    // A tick that comes after the component is gone finds the Ref empty and does nothing.
    const platform::engine::Ref<TalentsStatus> self(*this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, std::string(TimerId),
        [self] {
            if (auto* status = self.Get()) {
                status->UpdateStatus();
            }
        },
        1.0, -1, true);
}

void TalentsStatus::OnDisable() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, TimerId);
}

void TalentsStatus::UpdateStatus() {
    using Helper = TalentsFactoryHelper;
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const auto now = core::data::DataManager::CurrentServerTime();
    if (speedLabel) {
        const std::string prefix = TalentTexts::Multiplier(data.Secondary.AmountPerHour) + " " +
                                   foundation::TextIcons::Trophy() + "/ ";
        // The rate seldom changes between ticks, so the label is touched only when its text
        // differs.
        if (speedLabel->Prefix() != prefix) {
            speedLabel->SetPrefix(prefix);
        }
    }
    if (amountLabel) {
        amountLabel->SetText(std::to_string(Helper::TrophiesCollectable(data, now)) + "/" +
                             std::to_string(data.Secondary.StorageMaxAmount));
    }
    const bool full = Helper::IsStorageFull(data, now);
    if (timerLabel) {
        timerLabel->GetObject().SetActive(!full);
        // A full storage has no next trophy to wait for, so the hidden label keeps its old text.
        if (!full) {
            timerLabel->SetText(core::l10n::CoreExtensionMethods::Formatted(
                Helper::NextTrophyReadyIn(data, now), core::l10n::ClockFormat::Clock));
        }
    }
    if (fullState) {
        fullState->SetActive(full);
    }
    if (progressBar) {
        // When full the bar is emptied, and fullState shows the condition instead.
        progressBar->SetProgress(full ? 0 : Helper::ProgressToNextTrophy(data, now));
    }
}

}  // namespace features::calendars::DailyBonusCalendar
