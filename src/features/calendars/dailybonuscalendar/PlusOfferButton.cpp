/*
 * Switches between the offer and the checkmark from the event's Plus data, once at Start and again
 * on each Updated.
 */
#include "features/calendars/dailybonuscalendar/PlusOfferButton.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void PlusOfferButton::Start() {
    DefaultButton::Start();
    Draw();
    if (auto* event = Event::Instance()) {
        // The handler captures this directly, so OnDestroy has to reset the subscription.
        _updated = event->Updated.SubscribeScoped([this](Event&) { Draw(); });
    }
}

void PlusOfferButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void PlusOfferButton::Draw() {
    auto* event = Event::Instance();
    // Without an event or its data the pass counts as not bought, so the offer shows.
    const bool bought = event && event->Data() && event->Data()->Plus.Bought;
    if (button) {
        button->SetActive(!bought);
    }
    if (checkmark) {
        checkmark->SetActive(bought);
    }
}

void PlusOfferButton::ActualClick() {
    DefaultButton::ActualClick();
    if (auto* event = Event::Instance()) {
        event->ShowPlusLayer();
    }
}

}  // namespace features::calendars::DailyBonusCalendar
