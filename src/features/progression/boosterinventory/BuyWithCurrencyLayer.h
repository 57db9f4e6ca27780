#pragma once
// BuyWithJokerLayer and BuyWithChipsLayer: buy more spins of a booster with jokers
// ("boosterinventoryv2/Scenes/BuyWithJokers") or chips ("boosterinventoryv2/Scenes/BuyWithChips").
// They show the wallet (jokers with at least two digits, chips in full) in a panel that slides
// in, and the price on the buy button, each laid out again a frame after its text. Buying
// closes the layer and checks the wallet again: short of jokers the joker bail-out opens, short
// of chips the purchase layer is asked for again (the out-of-chips layer); otherwise the buy
// call goes out, and the feature reloads the session and merges its answer.
//
// Rules: main thread only.

#include "features/progression/boosterinventory/BoosterPurchaseLayer.h"

namespace features::progression::BoosterInventoryV2 {

class BalancePanel;

class BuyWithCurrencyLayer : public BoosterPurchaseLayer {
public:
    // --- Set in the content
    BalancePanel* balance = nullptr;
    ui::DefaultButton* buyBtn = nullptr;
    foundation::SkinableText* priceAmount = nullptr;
    ui::LocalizedText* buyNowTxt = nullptr;

    virtual void OnTapBuy() = 0;

protected:
    void SetUp() override;
    // The wallet's text and the price's text, empty without a price.
    virtual std::string BalanceText() const = 0;
    virtual std::string PriceText() const = 0;
};

class BuyWithJokerLayer : public BuyWithCurrencyLayer {
public:
    void OnTapBuy() override;

protected:
    std::string BalanceText() const override;
    std::string PriceText() const override;
};

class BuyWithChipsLayer : public BuyWithCurrencyLayer {
public:
    void OnTapBuy() override;

protected:
    std::string BalanceText() const override;
    std::string PriceText() const override;
};

}  // namespace features::progression::BoosterInventoryV2
