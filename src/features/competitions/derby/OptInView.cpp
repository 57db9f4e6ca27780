/*
 * Offers the wager and free entry to a race. Both buttons send the same bet command to the service
 * and differ only in its flag, true for the wager. The cover over the wager button and the tap
 * itself rely on the same check, CanAffordWager.
 */
#include "features/competitions/derby/OptInView.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::competitions::Derby {

namespace {

Competition2Shared::Service* CurrentService() {
    auto* event = Event::Instance();
    return event ? event->Service() : nullptr;
}

std::int64_t WalletChips() {
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletChips() : 0;
}

}  // namespace

// A balance equal to the wager is enough: 500 chips cover a wager of 500, 499 don't. Without a
// service the answer is false.
bool OptInView::CanAffordWager() {
    auto* service = CurrentService();
    return service && WalletChips() >= service->WagerAmount();
}

void OptInView::OnTapWager() {
    // Checks the wallet again at the tap, as the cover reflects the balance at the time the view
    // was activated.
    if (auto* service = CurrentService(); service && CanAffordWager()) {
        service->SendBetCommand(true);
    }
}

void OptInView::OnTapFree() {
    if (auto* service = CurrentService()) {
        service->SendBetCommand(false);
    }
}

void OptInView::OnActivated(bool /*wasInstant*/) {
    auto* service = CurrentService();
    if (!service) {
        return;
    }
    if (auto* cover = wagerGreyOutButton.Get()) {
        cover->SetActive(!CanAffordWager());
    }
    if (auto* label = wagerAmountLabel.Get()) {
        label->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(service->WagerAmount()) +
            foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")));
    }
}

}  // namespace features::competitions::Derby
