/*
 * Shows the waiting view with or without its cancel button and passes a cancel tap to the event's
 * service.
 */
#include "features/competitions/slotrace/QualifyView.h"

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Object.h"

namespace features::competitions::SlotRace {

void QualifyView::Activate(bool instant) {
    ConnectingView::Activate(instant);
    // Has to be switched on again here, because an earlier ActivateNotCancelable leaves the button
    // hidden.
    if (auto* button = cancelButton.Get()) {
        button->SetActive(true);
    }
}

void QualifyView::ActivateNotCancelable() {
    ConnectingView::Activate(false);
    if (auto* button = cancelButton.Get()) {
        button->SetActive(false);
    }
}

void QualifyView::OnTapCancel() {
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCancelCommand();
    }
}

}  // namespace features::competitions::SlotRace
