/*
 * Shows the paid state and lets the user cancel. The getWagerBack object is set before the base
 * activation, so it is right when the view appears; a wager of 0 or a missing service hides it.
 */
#include "features/competitions/derby/PaidView.h"

#include "features/competitions/derby/DerbyEvent.h"
#include "platform/engine/Object.h"

namespace features::competitions::Derby {

void PaidView::Activate(bool instant) {
    auto* event = Event::Instance();
    auto* service = event ? event->Service() : nullptr;
    if (auto* text = getWagerBack.Get()) {
        text->SetActive(service && service->WagerAmount() > 0);
    }
    SwitchViewController::Activate(instant);
}

void PaidView::OnTapCancel() {
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCancelCommand();
    }
}

}  // namespace features::competitions::Derby
