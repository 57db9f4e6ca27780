/*
 * Wires the store button to the booster's shop item: SetUp subscribes the closing click first and
 * then hands the button the item's price in cents and its slug.
 */
#include "features/progression/boosterinventory/BuyWithRealMoneyLayer.h"

#include <string>

#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"
#include "ui/BuyButton.h"

namespace features::progression::BoosterInventoryV2 {

void BuyWithRealMoneyLayer::SetUp() {
    if (!buyBtn) {
        return;
    }
    const platform::engine::Ref<BuyWithRealMoneyLayer> self(*this);
    buyBtn->Clicked.Subscribe([self] {
        if (auto* layer = self.Get()) {
            layer->CloseScene();
        }
    });
    // Checked after the subscription, so a click closes the layer even when there is no item to
    // price.
    if (!_data->Buy->ShopItem) {
        foundation::Log::Error("Shop Item must be not null", LogChannelName);
        return;
    }
    buyBtn->SetBaseDataAndRetrievePrice(_data->Buy->ShopItem->PriceCents,
                                        _data->Buy->ShopItem->Slug, std::string());
}

}  // namespace features::progression::BoosterInventoryV2
