/*
 * Shows the chips and loyalty points of the current offer on a button that opens the offer layer.
 * The amounts are read once in Start; later updates can only hide the button, not rewrite it or
 * show it again.
 */
#include "features/progression/loyalty/OfferFlag.h"

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::progression::Loyalty {

namespace {

// The first offer reward of the key, or null.
const Reward* FirstOfKey(const Feature& feature, std::string_view key) {
    // The result points at a reward that is not owned here, so Start uses it at once and does not
    // keep it.
    const auto& rewards = feature.Offer().Rewards;
    if (!rewards) {
        return nullptr;
    }
    for (const auto& reward : *rewards) {
        if (reward.Key() == key) {
            return &reward;
        }
    }
    return nullptr;
}

}  // namespace

// A missing feature counts as purchased too, which is why Start can use Feature::Instance()
// without another null test after this check.
bool OfferFlag::IsOfferPurchased() {
    const auto* feature = Feature::Instance();
    return !feature || !feature->Offer().Rewards || feature->Offer().Rewards->empty();
}

void OfferFlag::Start() {
    if (IsOfferPurchased()) {
        GetObject().SetActive(false);
        // Returns before subscribing, so a flag that starts without an offer stays hidden even if
        // one arrives later.
        return;
    }
    auto* feature = Feature::Instance();
    const auto* chips = FirstOfKey(*feature, "chips");
    const auto* points = FirstOfKey(*feature, "loyaltypoints");
    if (chipsValue) {
        chipsValue->SetText(chips ? chips->AmountTextShort() : std::string());
    }
    if (loyaltyValue) {
        loyaltyValue->SetText(points ? points->AmountText() : std::string());
    }
    _updated = feature->Updated.SubscribeScoped([this](Feature&) {
        if (IsOfferPurchased()) {
            GetObject().SetActive(false);
        }
    });
}

void OfferFlag::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void OfferFlag::ActualClick() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenOfferLayer();
    }
}

}  // namespace features::progression::Loyalty
