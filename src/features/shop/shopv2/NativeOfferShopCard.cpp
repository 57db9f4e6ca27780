/*
 * Strips the base card of its old amount and badge and keeps the offer's slug for the tap.
 */
#include "features/shop/shopv2/NativeOfferShopCard.h"

#include "core/data/OfferManager.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::shop::ShopV2 {

void NativeOfferShopCard::Initialize(const CardInitData& init) {
    ShopCard::Initialize(init);
    // Taken after the base set-up; before Initialize the slug is empty.
    _offerSlug = _data.ItemSlug;
    if (auto* was = wasAmountTxt.Get()) {
        was->GetObject().SetActive(false);
    }
    if (auto* badge = bonusBadge.Get()) {
        badge->SetVisibility(false);
    }
}

void NativeOfferShopCard::TriggerOffer() {
    auto* offers = core::data::OfferManager::Running();
    if (!offers) {
        return;
    }
    // Offers are unblocked first, so that a block still in force does not meet the trigger.
    offers->UnblockOffers();
    offers->Trigger(_offerSlug, true, std::nullopt, std::nullopt, std::nullopt);
}

}  // namespace features::shop::ShopV2
