/*
 * Shows one price point of an offer and remembers it for the purchase. DisplayPricePoint has to
 * run before Buy can send anything, because Buy reads the stored offer and price point. Both the
 * texts and the request take their numbers from that same stored copy.
 */
#include "features/collection/symbols/BoosterShopCard.h"

#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "features/collection/symbols/BoosterPack.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

using core::l10n::TextReplacement;

void BoosterShopCard::DisplayPricePoint(const BoosterPackOffer& offer, std::size_t index) {
    // An index past the price points leaves the card as it was, with nothing stored to buy.
    if (index >= offer.PricePoints.size()) {
        return;
    }
    if (auto* pack = booster.Get()) {
        pack->Display(offer.BookSlug);
    }
    // Both are stored by value, so Buy does not depend on the caller's offer still existing.
    _boosterOffer = offer;
    _pricePoint = offer.PricePoints[index];
    const auto& point = *_pricePoint;
    if (auto* price = jokerPrice.Get()) {
        price->SetText(std::to_string(point.JokerPrice));
    }
    if (auto* amount = packAmount.Get()) {
        amount->SetText(std::to_string(point.PackageAmount) + "x");
    }
    // Three packages of 5 cards show "3x" and the packages line with amountPacks 3 and amount 5; a
    // single package uses the other slug, which gets only the amount.
    if (point.PackageAmount > 1) {
        TextReplacement replacement("amountPacks", std::to_string(point.PackageAmount));
        replacement.AddOrReplace("amount", std::to_string(point.CardAmountPerPackage));
        AddBulletPoint("symbols.buy_bullet_packages", replacement);
    } else {
        AddBulletPoint("symbols.buy_bullet_package",
                       TextReplacement("amount", std::to_string(point.CardAmountPerPackage)));
    }
    AddBulletPoint(
        "symbols.buy_bullet_betsize",
        TextReplacement("amount", core::l10n::CoreExtensionMethods::ToChipString(offer.BetSize)));
}

void BoosterShopCard::AddBulletPoint(const std::string& slug,
                                     const std::optional<TextReplacement>& replacement) {
    auto* list = benefitList.Get();
    if (!list) {
        return;
    }
    // Each call adds a further text component to the list's object and removes none.
    auto& bullet = list->GetObject().AddComponent<ui::LocalizedText>();
    bullet.prefix = "•<indent=15%>";
    bullet.suffix = "</indent>";
    bullet.SetTranslationSlug(slug);
    if (replacement) {
        bullet.SetReplacements(replacement);
    }
}

void BoosterShopCard::Buy() {
    // The bail-out check runs only once both values are stored; when it returns true the popup has
    // taken over and no request goes out.
    if (_boosterOffer && _pricePoint && !Feature::TryJokerBailout(_pricePoint->JokerPrice)) {
        std::make_shared<BoosterBuyRequest>(_boosterOffer->BookTheme, _pricePoint->PackageAmount,
                                            _pricePoint->JokerPrice)
            ->Request();
    }
    // This runs on each path, so a card that was never filled also closes the shop.
    if (auto* controller =
            core::l10n::CoreExtensionMethods::GetSceneController(GetObject().GetScene())) {
        controller->CloseScene();
    }
}

}  // namespace features::collection::Symbols
