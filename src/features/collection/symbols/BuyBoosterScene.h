#pragma once
// BuyBoosterScene: the booster shop "symbols/scenes/BuyBooster" (namespace
// features::collection::Symbols). It shows the price points of "boosterOffer" on its cards in
// order; a count that differs from the cards logs "The Server Booster Pricepoints mismatch the
// amount of UI Buy-Cards!" and fills the cards there are.
//
// Rules: main thread only.

#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

class BoosterShopCard;

class BuyBoosterScene : public core::scenes::SceneController {
public:
    // --- Set in the scene: one card per price point
    std::vector<platform::engine::Ref<BoosterShopCard>> buyCards;

    void SetupScene();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<BoosterPackOffer> _boosterOffers;
};

}  // namespace features::collection::Symbols
