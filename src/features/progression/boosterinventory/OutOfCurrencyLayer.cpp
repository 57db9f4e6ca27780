/*
 * Wires the cancel and shop buttons and shows the balance; the subclasses supply the amount and
 * the shop section through two virtual methods, which Initialize and OnTapShop call.
 */
#include "features/progression/boosterinventory/OutOfCurrencyLayer.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BalancePanel.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace features::progression::BoosterInventoryV2 {

void OutOfCurrencyLayer::Initialize(const foundation::SceneParameter&) {
    const platform::engine::Ref<OutOfCurrencyLayer> self(*this);
    if (cancelBtn) {
        cancelBtn->Clicked.Subscribe([self] {
            if (auto* layer = self.Get()) {
                layer->CloseScene();
            }
        });
    }
    if (toShopBtn) {
        toShopBtn->Clicked.Subscribe([self] {
            if (auto* layer = self.Get()) {
                layer->OnTapShop();
            }
        });
    }
    // The balance is read once here, so a wallet that changes while the layer is open is not
    // followed.
    if (balance) {
        balance->SetBalance(
            core::l10n::CoreExtensionMethods::ToChipString(Balance(), false, false));
        balance->SlideIn();
    }
}

void OutOfCurrencyLayer::OnTapShop() {
    // The section comes from the subclass, and the shop is requested before this layer closes.
    core::scenes::ScenesManager::Helper().ShowShop(ShopSection());
    CloseScene();
}

std::int64_t OutOfChipsLayer::Balance() const {
    return Feature::WalletChips();
}

// Jokers take the same route through ToChipString as chips, so the base class needs only one
// format.
std::int64_t OutOfJokersLayer::Balance() const {
    return Feature::WalletJokers();
}

}  // namespace features::progression::BoosterInventoryV2
