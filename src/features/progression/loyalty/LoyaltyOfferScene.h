#pragma once
// LoyaltyOfferScene: the tier-keeping offer popup "loyalty/scenes/LoyaltyOffer" (namespace
// features::progression::Loyalty). It shows the offer of the parameter "offer" (else the
// feature's current one): its rewards, the texts of its kind and the store price of its price
// tier's offer product. A click listens for a purchase success, which closes the popup (any
// purchase's success, as the payment manager raises one event for all); a failed or cancelled
// purchase leaves it open and listening.
//
// Texts by kind (header, description):
//   Default     "loyalty.offer_title", "loyalty.offer_monthly_desc"
//   LastChance  "loyalty.offer_lastchance_title", "loyalty.offer_lastchance_desc"
//   HoldState   "loyalty.offer_holdstate_title", "loyalty.offer_holdstate_desc" with
//               "statuspoints" (the missing points and "loyalty.offer_points") and "savestatus"
//               (the name of the current tier); button "loyalty.offer_holdstate_button"
//   StateDown   "loyalty.offer_dropped_title", "loyalty.offer_dropped_desc" with "points"
//
// Rules: main thread only. The subscriptions end with the popup.

#include "core/scenes/SceneController.h"
#include "features/progression/loyalty/LoyaltyData.h"
#include "platform/engine/Event.h"

namespace ui {
class BuyButton;
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::progression::Loyalty {

class LoyaltyOfferScene : public core::scenes::SceneController {
public:
    using OfferType = Loyalty::OfferType;

    // --- Set in the scene
    ui::LocalizedText* headerTxt = nullptr;
    ui::LocalizedText* descriptionTxt = nullptr;
    ui::LocalizedText* buttonText = nullptr;
    ui::RewardSpawner* rewardSpawner = nullptr;
    ui::BuyButton* buyButton = nullptr;

    const LoyaltyOffer& Offer() const { return _offer; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void BuyOffer();
    void SetTexts();

    LoyaltyOffer _offer;
    platform::engine::Subscription _clicked;
    platform::engine::Subscription _purchased;
};

}  // namespace features::progression::Loyalty
