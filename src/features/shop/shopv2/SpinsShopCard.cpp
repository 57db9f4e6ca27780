/*
 * Adds the spins data to the common card set-up: Initialize stores the pack, and GenerateExtra
 * hands it to the secondaries.
 */
#include "features/shop/shopv2/SpinsShopCard.h"

#include "features/shop/shopv2/SpinsCardSecondaries.h"
#include "foundation/assets/SkinableText.h"

namespace features::shop::ShopV2 {

void SpinsShopCard::Initialize(const CardInitData& init) {
    if (init.Spins) {
        _spins = *init.Spins;
    } else {
        // Without spins data only the common part is copied. _spins is filled before the base
        // set-up, because GenerateExtra reads it.
        static_cast<PackData&>(_spins) = init.Data;
    }
    ShopCard::Initialize(init);
}

void SpinsShopCard::UpdateCardTitle() {
    ShopCard::UpdateCardTitle();
    if (auto* amount = amountTxt.Get()) {
        amount->SetText(_data.AmountText);
    }
}

void SpinsShopCard::GenerateExtra(bool) {
    if (auto* spins = dynamic_cast<SpinsCardSecondaries*>(cardSecondaries.Get())) {
        spins->Set(_spins);
    }
    ShopCard::GenerateExtra(true);
}

}  // namespace features::shop::ShopV2
