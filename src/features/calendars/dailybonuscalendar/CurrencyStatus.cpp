/*
 * Draws the balance once at the start and again on each Updated of the event, until OnDestroy ends
 * the subscription. Without an event at the start there is no subscription.
 */
#include "features/calendars/dailybonuscalendar/CurrencyStatus.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableText.h"

namespace features::calendars::DailyBonusCalendar {

void CurrencyStatus::Start() {
    Draw();
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { Draw(); });
    }
}

void CurrencyStatus::OnDestroy() {
    _updated.Reset();
}

void CurrencyStatus::Draw() {
    auto* event = Event::Instance();
    // With no data yet the label keeps its present text, and a later Updated draws the balance.
    if (label && event && event->Data()) {
        label->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(event->Data()->Collectables.Amount));
    }
}

void CurrencyStatus::OpenShopOverlay() {
    if (auto* event = Event::Instance()) {
        event->ShowCurrencyShop();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
