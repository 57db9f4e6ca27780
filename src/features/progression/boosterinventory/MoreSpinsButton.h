#pragma once
// MoreSpinsButton: the control that buys more spins of one booster, shown as the button of its
// purchase type: chips (the price in short chips), jokers (the price as a number) or the store
// button (the store's price of the shop item). Each raises Clicked; the store button only opens
// the real-money layer, whose own button buys.
//
// Rules: main thread only. Initialize binds the buttons once; a second call rebinds nothing.

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class BuyButton;
class DefaultButton;
}  // namespace ui

namespace features::progression::BoosterInventoryV2 {

class MoreSpinsButton : public platform::engine::Component {
public:
    // --- Set in the content
    ui::DefaultButton* chipsBtn = nullptr;
    ui::DefaultButton* jokerBtn = nullptr;
    ui::BuyButton* realMoneyBtn = nullptr;
    foundation::SkinableText* chipsAmount = nullptr;
    foundation::SkinableText* jokerAmount = nullptr;

    platform::engine::Event<> Clicked;

    void Initialize(const std::shared_ptr<struct Buy>& buy, BoosterPurchaseTypes purchaseType);
    void DefineButton(BoosterPurchaseTypes purchaseType);
    BoosterPurchaseTypes PurchaseType() const { return _purchaseType; }

private:
    void Bind();

    std::shared_ptr<struct Buy> _buyData;
    BoosterPurchaseTypes _purchaseType = BoosterPurchaseTypes::None;
    bool _bound = false;
};

}  // namespace features::progression::BoosterInventoryV2
