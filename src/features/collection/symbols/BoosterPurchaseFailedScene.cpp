/*
 * Fills the popup once, on Initialize: the pack from the theme parameter, the card from the
 * feature's quick-win card.
 */
#include "features/collection/symbols/BoosterPurchaseFailedScene.h"

#include <any>
#include <string>

#include "features/collection/symbols/BoosterPack.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/SymbolsFeature.h"

namespace features::collection::Symbols {

void BoosterPurchaseFailedScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find("boosterTheme");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
    // or mistyped theme still displays a pack.
    const auto* theme = value ? std::any_cast<std::string>(value) : nullptr;
    if (auto* pack = booster.Get()) {
        pack->Display(theme ? *theme : std::string());
    }
    if (auto* card = qwCard.Get()) {
        card->SetCardData(Feature::QWCard());
    }
}

}  // namespace features::collection::Symbols
