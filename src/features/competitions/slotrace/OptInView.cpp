/*
 * Passes the opt-in tap on to the event's service and redraws the reward bar on activation; a tap
 * without an event or service does nothing.
 */
#include "features/competitions/slotrace/OptInView.h"

#include "features/competitions/slotrace/RewardBar.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"

namespace features::competitions::SlotRace {

void OptInView::OnTapOptIn() {
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendOptInCommand();
    }
}

void OptInView::OnActivated(bool /*wasInstant*/) {
    if (auto* bar = rewardBar.Get()) {
        bar->Set();
    }
}

}  // namespace features::competitions::SlotRace
