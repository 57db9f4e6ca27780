/*
 * Decides whether a package is shown and which card it gets, from its sub-type, id, flags and the
 * shop category. The functions keep no state; RewriteSubscriptionType alone changes the package
 * passed to it.
 */
#include "features/shop/shopv2/CardKind.h"

namespace features::shop::ShopV2 {

using SubType = core::network::ShopInitDataResponse::PackData::ShopSubType;

std::string_view ToString(CardKind kind) {
    switch (kind) {
        case CardKind::Bonus:
            return "bonus";
        case CardKind::Spins:
            return "spins";
        case CardKind::NativeOffer:
            return "native-offer";
        case CardKind::Offer:
            return "offer";
        case CardKind::Regular:
            return "regular";
        case CardKind::Highroller:
            return "highroller";
        case CardKind::Emitter:
            return "emitter";
        case CardKind::Subscription:
            break;
    }
    return "subscription";
}

std::optional<CardKind> ChooseCardKind(const core::network::ShopInitDataResponse::PackData& pack,
                                       ShopCategory category) {
    // Tested before the category, or a Bonus package in the Spins category would become a spins
    // card.
    if (pack.SubType == SubType::Bonus) {
        return CardKind::Bonus;
    }
    if (category == ShopCategory::Spins) {
        return CardKind::Spins;
    }
    switch (pack.SubType) {
        case SubType::Offer:
            // An unset IsOfferLayer counts as false and gives the plain Offer card.
            return pack.IsOfferLayer.value_or(false) ? CardKind::NativeOffer : CardKind::Offer;
        case SubType::Regular:
            return CardKind::Regular;
        case SubType::HighRoller:
            return CardKind::Highroller;
        case SubType::Emitter:
            return CardKind::Emitter;
        case SubType::Subscription:
            return CardKind::Subscription;
        case SubType::Spins:
        case SubType::Bonus:
            break;
    }
    return std::nullopt;
}

bool IsShownItem(const core::network::ShopInitDataResponse::PackData& pack, bool iphone,
                 bool highroller) {
    if (pack.Id == "do-it-yourself") {
        return false;
    }
    if (iphone && (pack.SubType == SubType::Subscription || pack.IosAbsence.value_or(false))) {
        return false;
    }
    // The iPhone test comes first, so a high-roller package marked IosAbsence is already out
    // there, even for a high roller.
    if (pack.SubType == SubType::HighRoller) {
        return highroller || pack.Id == "highroller_loyaltypoints";
    }
    return true;
}

// Looks at Subscription.Type alone, not at the sub-type, and overwrites Type in place, so it has
// to run before anything compares Type.
void RewriteSubscriptionType(core::network::ShopInitDataResponse::PackData& pack) {
    if (pack.Subscription.Type == "dlb-chips") {
        pack.Type = "chips";
    } else if (pack.Subscription.Type == "dlb-joker") {
        pack.Type = "rudevavJoker";
    }
}

}  // namespace features::shop::ShopV2
