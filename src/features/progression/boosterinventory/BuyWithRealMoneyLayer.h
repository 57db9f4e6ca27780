#pragma once
// BuyWithRealMoneyLayer: buys more spins of a booster in the store
// ("boosterinventoryv2/Scenes/BuyWithRealMoney"). Its store button shows the price of the
// booster's shop item and buys it; a click also closes the layer. The backend credits the
// spins; the inventory scene loads again when the store reports the purchase.
//
// Rules: main thread only. Without a shop item "Shop Item must be not null" is logged and the
// layer stays open without a price.

#include "features/progression/boosterinventory/BoosterPurchaseLayer.h"

namespace ui {
class BuyButton;
}

namespace features::progression::BoosterInventoryV2 {

class BuyWithRealMoneyLayer : public BoosterPurchaseLayer {
public:
    // --- Set in the content
    ui::BuyButton* buyBtn = nullptr;

protected:
    void SetUp() override;
};

}  // namespace features::progression::BoosterInventoryV2
