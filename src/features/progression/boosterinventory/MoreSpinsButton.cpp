/*
 * Shows one of three buy buttons according to the purchase type and forwards their clicks to a
 * single Clicked event. Initialize stores the data, switches the visible button, binds the clicks
 * and then writes the price, so a repeated call can change type and price while the click handlers
 * stay as they are.
 */
#include "features/progression/boosterinventory/MoreSpinsButton.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using foundation::Log;

void Show(ui::DefaultButton* button, bool shown) {
    if (button) {
        button->GetObject().SetActive(shown);
    }
}

}  // namespace

void MoreSpinsButton::Initialize(const std::shared_ptr<struct Buy>& buy,
                                 BoosterPurchaseTypes purchaseType) {
    // Without buy data nothing is touched: the buttons keep the state they had, and no clicks are
    // bound here.
    if (!buy) {
        return;
    }
    _buyData = buy;
    _purchaseType = purchaseType;
    DefineButton(purchaseType);
    Bind();
    switch (purchaseType) {
        case BoosterPurchaseTypes::Chips:
            // A missing price only logs: the button is already shown and bound by now, with its
            // amount text unchanged.
            if (!buy->Chips) {
                Log::Warning("Buy.Chips doesn't have a value when buy method is Chips.",
                             LogChannelName);
            } else if (chipsAmount) {
                chipsAmount->SetText(
                    core::l10n::CoreExtensionMethods::ToChipString(*buy->Chips, false, true));
            }
            return;
        case BoosterPurchaseTypes::Jokers:
            if (!buy->Joker) {
                Log::Warning("Buy.Joker doesn't have a value when buy method is Joker.",
                             LogChannelName);
            } else if (jokerAmount) {
                jokerAmount->SetText(std::to_string(*buy->Joker));
            }
            return;
        case BoosterPurchaseTypes::RealMoney:
            if (!buy->ShopItem) {
                Log::Warning("ShopItem cannot be null when buy method is RealMoney!",
                             LogChannelName);
                return;
            }
            if (realMoneyBtn) {
                realMoneyBtn->SetBaseDataAndRetrievePrice(buy->ShopItem->PriceCents,
                                                          buy->ShopItem->Slug, std::string());
            }
            return;
        case BoosterPurchaseTypes::None:
            return;
    }
}

// Switches on just the button of the given type; None hides all three.
void MoreSpinsButton::DefineButton(BoosterPurchaseTypes purchaseType) {
    Show(chipsBtn, purchaseType == BoosterPurchaseTypes::Chips);
    Show(jokerBtn, purchaseType == BoosterPurchaseTypes::Jokers);
    Show(realMoneyBtn, purchaseType == BoosterPurchaseTypes::RealMoney);
}

void MoreSpinsButton::Bind() {
    // Subscribing again would raise Clicked twice for one tap.
    if (_bound) {
        return;
    }
    _bound = true;
    const platform::engine::Ref<MoreSpinsButton> self(*this);
    // The cast gives the list one element type, since the store button has its own class. Hidden
    // buttons are bound as well, so a later change of type needs no new binding.
    for (auto* button : {chipsBtn, jokerBtn, static_cast<ui::DefaultButton*>(realMoneyBtn)}) {
        if (button) {
            button->Clicked.Subscribe([self] {
                if (auto* live = self.Get()) {
                    live->Clicked.Raise();
                }
            });
        }
    }
}

}  // namespace features::progression::BoosterInventoryV2
