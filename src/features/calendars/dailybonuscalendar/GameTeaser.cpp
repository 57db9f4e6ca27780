/*
 * Shows the currency and the stored trophies on the teaser and turns its buttons into calls on the
 * calendar event. Activation fills the texts once and then follows the event's updates until the
 * teaser is closed or destroyed. Each operation looks the event up anew, so a missing event leaves
 * the texts as they are and the taps without effect.
 */
#include "features/calendars/dailybonuscalendar/GameTeaser.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar {

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    UpdateTexts();
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<GameTeaser> self(*this);
        // The handler holds a guarded reference, so an update that arrives after the teaser is
        // gone is ignored.
        _updated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* view = self.Get()) {
                view->UpdateTexts();
            }
        });
    }
}

void GameTeaser::Close() {
    _updated.Reset();
    DefaultGameTeaser::Close();
}

void GameTeaser::OnDestroy() {
    _updated.Reset();
    DefaultGameTeaser::OnDestroy();
}

void GameTeaser::UpdateTexts() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    if (currencyAmount) {
        currencyAmount->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(data.Collectables.Amount));
    }
    if (trophyStorageAmount) {
        // The collectable count depends on the server time at this call and stays as drawn until
        // the next one; 12 of 50 reads "12/50".
        trophyStorageAmount->SetText(std::to_string(TalentsFactoryHelper::TrophiesCollectable(
                                         data, core::data::DataManager::CurrentServerTime())) +
                                     "/" + std::to_string(data.Secondary.StorageMaxAmount));
    }
}

void GameTeaser::OnTapEventButton() {
    if (auto* event = Event::Instance()) {
        event->ShowCalendar();
    }
}

void GameTeaser::OnTapInfoButton() {
    if (auto* event = Event::Instance()) {
        event->ShowHelpLayer(Event::HelpLayerScreen::HowTo);
    }
}

void GameTeaser::OnTapCurrencyButton() {
    if (auto* event = Event::Instance()) {
        event->ShowCurrencyShop();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
