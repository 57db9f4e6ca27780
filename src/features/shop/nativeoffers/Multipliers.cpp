/*
 * Fills the bonus breakdown from the offer's multipliers and switches its items on or off. The
 * visibility flag is kept apart from the object's active state, so Initialize can hide the panel
 * without losing the choice.
 */
#include "features/shop/nativeoffers/Multipliers.h"

#include <string>

#include "features/shop/nativeoffers/OfferTexts.h"
#include "platform/engine/Object.h"

namespace features::shop::NativeOffers {

namespace {

void Fill(MultipliersItem* item, bool present, int value) {
    if (!item) {
        return;
    }
    item->SetEnabled(present);
    // An absent bonus hides the item but keeps its earlier percentage and text.
    if (present) {
        item->SetPercentage(value);
    }
}

}  // namespace

void MultipliersItem::SetEnabled(bool enabled) {
    _enabled = enabled;
    GetObject().SetActive(enabled);
}

void MultipliersItem::SetPercentage(int percentage) {
    _percentage = percentage;
    SetAmount(percentageTxt, std::to_string(percentage));
}

void Multipliers::Initialize(const MultipliersOfferData& data) {
    SetAmount(totalBonus, std::to_string(data.Total()));
    Fill(shopDetail, data.HasShop(), data.ShopValue());
    Fill(loyaltyDetails, data.HasLoyalty(), data.LoyaltyValue());
    Fill(saleDetails, data.HasSale(), data.SaleValue());
    GetObject().SetActive(false);
}

void Multipliers::PlayEnterAnimation(const std::function<void()>& callback) {
    if (_isVisible) {
        GetObject().SetActive(true);
    }
    if (callback) {
        callback();
    }
}

void Multipliers::SetIsVisible(bool visible) {
    // This also activates the object at once, so it belongs before Initialize, which hides the
    // panel again until PlayEnterAnimation.
    _isVisible = visible;
    GetObject().SetActive(visible);
}

}  // namespace features::shop::NativeOffers
