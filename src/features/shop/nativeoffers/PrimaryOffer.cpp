/*
 * Maps a good's key to a text slug and fills both the current and the former amount with it, so
 * the two read in the same unit. Initialize leaves the object inactive, and PlayEnterAnimation
 * switches it on.
 */
#include "features/shop/nativeoffers/PrimaryOffer.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/nativeoffers/OfferTexts.h"
#include "platform/engine/Object.h"

namespace features::shop::NativeOffers {

void WasAmountDisplay::UpdateView(const PrimaryOfferData& data, const std::string& wasChipsSlug) {
    if (content) {
        content->SetActive(data.AmountWas.has_value());
    }
    // The text is written even without a former amount, as 0, with the content switched off above.
    SetSlugAmount(wasChipsAmount, wasChipsSlug,
                  core::l10n::CoreExtensionMethods::ToChipString(data.AmountWas.value_or(0)));
}

std::string_view PrimaryOffer::AmountSlug(std::string_view rewardKey) {
    if (rewardKey == "rudevavjoker") {
        return "native_offer.joker_amount";
    }
    if (rewardKey == "loyaltypoints") {
        return "native_offer.loyalty_amount";
    }
    // Unknown keys fall back to chips. The returned views point at string literals, so they stay
    // valid after the call.
    return "native_offer.chips_amount";
}

void PrimaryOffer::Initialize(const PrimaryOfferData& data) {
    const auto reward = core::data::RewardHelper::ToReward(data);
    const std::string slug(AmountSlug(reward.Key()));
    if (wasAmount) {
        wasAmount->UpdateView(data, slug);
    }
    SetSlugAmount(chipsAmount, slug, reward.AmountText());
    GetObject().SetActive(false);
}

void PrimaryOffer::PlayEnterAnimation() {
    GetObject().SetActive(true);
}

}  // namespace features::shop::NativeOffers
