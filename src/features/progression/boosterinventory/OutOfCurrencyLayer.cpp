#include "features/progression/boosterinventory/OutOfCurrencyLayer.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace features::progression::BoosterInventoryV2 {

void OutOfCurrencyLayer::Initialize(const foundation::SceneParameter&) {
    if (balance) {
        const std::int64_t amount =
            section == "joker" ? Feature::WalletJokers() : Feature::WalletChips();
        balance->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount, false, false));
    }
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
}

void OutOfCurrencyLayer::OnTapShop() {
    core::scenes::ScenesManager::Helper().ShowShop(section);
    CloseScene();
}

}  // namespace features::progression::BoosterInventoryV2
