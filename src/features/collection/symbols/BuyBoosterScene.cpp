/*
 * Hands the offer from the scene parameter to the shop cards, one price point per card by index.
 * The offer is stored before SetupScene runs, and without one the cards are left untouched.
 */
#include "features/collection/symbols/BuyBoosterScene.h"

#include <any>

#include "features/collection/symbols/BoosterShopCard.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"

namespace features::collection::Symbols {

void BuyBoosterScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (const auto* value = parameter.Find("boosterOffer")) {
        if (const auto* offer = std::any_cast<BoosterPackOffer>(value)) {
            _boosterOffers = *offer;
        }
    }
    SetupScene();
}

void BuyBoosterScene::SetupScene() {
    if (!_boosterOffers) {
        return;
    }
    const auto& points = _boosterOffers->PricePoints;
    if (points.size() != buyCards.size()) {
        foundation::Log::Error(
            "The Server Booster Pricepoints mismatch the amount of UI Buy-Cards!", LogChannelName);
    }
    // The loop stops at the shorter list: 4 price points on 3 cards fill cards 0 to 2, and 2 price
    // points leave the third card as the scene made it.
    for (std::size_t i = 0; i < points.size() && i < buyCards.size(); ++i) {
        if (auto* card = buyCards[i].Get()) {
            card->DisplayPricePoint(*_boosterOffers, i);
        }
    }
}

}  // namespace features::collection::Symbols
