/*
 * Fills the offer popup once from a single LoyaltyOffer, then waits for a purchase to close it.
 * Initialize settles the offer first, because the button's price, the spawned rewards and the
 * texts are all read from that one stored value. The click and the purchase have separate
 * subscriptions: the first is made with the popup, the second only by a click.
 */
#include "features/progression/loyalty/LoyaltyOfferScene.h"

#include <string>

#include "content/SceneSkeleton.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/payment/PaymentManager.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/RichText.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::progression::Loyalty {

namespace {

std::string PlainChips(std::int64_t amount) {
    return platform::ui::RichText::Strip(core::l10n::CoreExtensionMethods::ToChipString(amount));
}

void Set(ui::LocalizedText* text, const std::string& slug) {
    if (text) {
        text->SetTranslationSlug(slug);
    }
}

}  // namespace

void LoyaltyOfferScene::Initialize(const core::scenes::SceneParameter& parameter) {
    LoyaltyOffer given;
    // An offer in the parameter wins over the feature's; with neither an offer nor a running
    // feature, _offer keeps its default value and the rest still runs on it.
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "offer", given)) {
        _offer = std::move(given);
    } else if (const auto* feature = Feature::Instance()) {
        _offer = feature->Offer();
    }
    if (buyButton) {
        _clicked = buyButton->Clicked.SubscribeScoped([this] { BuyOffer(); });
        buyButton->SetBaseDataAndRetrievePrice(_offer.PriceTier, _offer.OfferSlug, "");
    }
    if (rewardSpawner && _offer.Rewards) {
        rewardSpawner->SpawnRewards(*_offer.Rewards);
    }
    SetTexts();
}

void LoyaltyOfferScene::SetTexts() {
    // Only HoldState writes the button caption here; the other kinds leave it as it is.
    switch (_offer.OfferType) {
        case OfferType::Default:
            Set(headerTxt, "loyalty.offer_title");
            Set(descriptionTxt, "loyalty.offer_monthly_desc");
            break;
        case OfferType::LastChance:
            Set(headerTxt, "loyalty.offer_lastchance_title");
            Set(descriptionTxt, "loyalty.offer_lastchance_desc");
            break;
        case OfferType::HoldState:
            Set(headerTxt, "loyalty.offer_holdstate_title");
            Set(descriptionTxt, "loyalty.offer_holdstate_desc");
            if (descriptionTxt) {
                descriptionTxt->SetReplacements("statuspoints",
                                                PlainChips(_offer.MissingPoints) + " " +
                                                    content::Translated("loyalty.offer_points"),
                                                "savestatus",
                                                Feature::GetLoyaltyLevelName(_offer.CurrentLevel));
            }
            Set(buttonText, "loyalty.offer_holdstate_button");
            break;
        case OfferType::StateDown:
            Set(headerTxt, "loyalty.offer_dropped_title");
            Set(descriptionTxt, "loyalty.offer_dropped_desc");
            if (descriptionTxt) {
                descriptionTxt->SetReplacements("points", PlainChips(_offer.MissingPoints), "", "");
            }
            break;
    }
}

// Starts no purchase itself, it only listens for one. An active _purchased means an earlier click
// is already waiting, so repeated clicks do not add a second handler.
void LoyaltyOfferScene::BuyOffer() {
    auto* payment = core::payment::PaymentManager::Current();
    if (!payment || _purchased.Active()) {
        return;
    }
    _purchased = payment->Success.SubscribeScoped([this](auto&) {
        _purchased.Reset();
        CloseScene();
    });
}

// Both handlers capture this, so they are released before the base class tears the scene down.
void LoyaltyOfferScene::OnDestroy() {
    _purchased.Reset();
    _clicked.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::progression::Loyalty
