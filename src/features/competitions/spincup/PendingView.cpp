/*
 * Shows a reward's place and trophies, or without one goes straight on to OnTapCollect, so the
 * button and the automatic path send the same command through the event's current service.
 */
#include "features/competitions/spincup/PendingView.h"

#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/competitions/spincup/TrophyLabel.h"
#include "foundation/extensions/Text.h"
#include "platform/ui/Text.h"

namespace features::competitions::SpinCup {

void PendingView::Activate(const std::optional<Competition2Shared::ClientReward>& reward) {
    SwitchViewController::Activate(false);
    if (!reward) {
        // The labels keep their former text in this case, as the return comes before they are
        // written.
        OnTapCollect();
        return;
    }
    if (auto* label = placeLabel.Get()) {
        label->SetText(reward->Place);
    }
    if (auto* label = amountLabel.Get()) {
        label->SetText(TrophyText(foundation::ExtensionMethods::ToLong(reward->Reward)));
    }
}

void PendingView::OnTapCollect() {
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCollectCommand();
    }
}

}  // namespace features::competitions::SpinCup
