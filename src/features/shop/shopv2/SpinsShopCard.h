#pragma once
// SpinsShopCard: a card of the spins list (namespace features::shop::ShopV2): the amount is the
// server's AmountText as sent, and the spins secondaries name the game and the bet; the extras
// show only when unfolded.
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopCard.h"

namespace features::shop::ShopV2 {

class SpinsShopCard : public ShopCard {
public:
    void Initialize(const CardInitData& init) override;
    void GenerateExtra(bool hideAll) override;
    void UpdateCardTitle() override;

private:
    core::network::ShopInitDataResponse::SpinsPack _spins;
};

}  // namespace features::shop::ShopV2
