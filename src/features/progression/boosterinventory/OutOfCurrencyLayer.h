#pragma once
// OutOfChipsLayer ("boosterinventoryv2/Scenes/NoChipsLayer") and OutOfJokersLayer
// ("boosterinventoryv2/Scenes/NoJokersLayer"): the wallet is short; they show its chips or
// jokers in full in the sliding balance panel and lead to the shop's "chips" or "joker"
// section (namespace features::progression::BoosterInventoryV2).
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "core/scenes/SceneController.h"

namespace ui {
class DefaultButton;
}

namespace features::progression::BoosterInventoryV2 {

class BalancePanel;

class OutOfCurrencyLayer : public core::scenes::SceneController {
public:
    // --- Set in the content
    ui::DefaultButton* toShopBtn = nullptr;
    ui::DefaultButton* cancelBtn = nullptr;
    BalancePanel* balance = nullptr;

    void OnTapShop();

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
    virtual std::int64_t Balance() const = 0;
    virtual std::string ShopSection() const = 0;
};

class OutOfChipsLayer : public OutOfCurrencyLayer {
protected:
    std::int64_t Balance() const override;
    std::string ShopSection() const override { return "chips"; }
};

class OutOfJokersLayer : public OutOfCurrencyLayer {
protected:
    std::int64_t Balance() const override;
    std::string ShopSection() const override { return "joker"; }
};

}  // namespace features::progression::BoosterInventoryV2
