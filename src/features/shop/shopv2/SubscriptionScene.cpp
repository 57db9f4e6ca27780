/*
 * Shows one of the player's two subscriptions, chosen by the scene parameter "type". Initialize
 * sets the pictures and texts for that kind and then opens the main page; OnTapMoreInfo and
 * BackToMain switch between the two pages. The data is read from the running DataManager when the
 * view is set up, and later changes to it are not followed.
 */
#include "features/shop/shopv2/SubscriptionScene.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

void Show(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetAddress(const platform::engine::Ref<foundation::SkinableImage>& image,
                std::string_view address) {
    if (auto* target = image.Get()) {
        target->SetAddress(std::string(address));
    }
}

// Null when no DataManager is running; callers then set the pictures but leave the texts alone.
const core::data::Data::UserData* User() {
    const auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

void SubscriptionScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::string type;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "type", type);
    // type starts out empty, so a parameter that lacks the key ends here as well, before any
    // picture or page is touched.
    if (type.empty()) {
        CloseScene();
        return;
    }
    if (type == "chips") {
        UpdateViewAsChipsSubs();
    } else if (type == "jokers") {
        UpdateViewAsJokersSubs();
    }
    // Reached for an unknown type too: the main page then opens with the pictures and texts of the
    // template.
    BackToMain();
}

void SubscriptionScene::OnTapMoreInfo() {
    Show(moreInfo, true);
    Show(main, false);
}

void SubscriptionScene::BackToMain() {
    Show(main, true);
    Show(moreInfo, false);
}

void SubscriptionScene::UpdateViewAsChipsSubs() {
    SetAddress(background, ChipsBgAddress);
    SetAddress(headline, ChipsHeadlineAddress);
    // The pictures are set before this check, so a player without a chips subscription still sees
    // the chips look, with the template's texts.
    if (const auto* user = User(); user && user->Subscriptions().ChipsSubscription()) {
        Fill(*user->Subscriptions().ChipsSubscription());
    }
}

void SubscriptionScene::UpdateViewAsJokersSubs() {
    SetAddress(background, JokersBgAddress);
    SetAddress(headline, JokersHeadlineAddress);
    if (const auto* user = User(); user && user->Subscriptions().JokersSubscription()) {
        Fill(*user->Subscriptions().JokersSubscription());
    }
}

// Each text is optional. The price is the amount and currency as received, joined by a space:
// "4.99" and "EUR" give "4.99 EUR".
void SubscriptionScene::Fill(const SubscriptionData& subscription) {
    if (auto* text = statusTxt.Get()) {
        text->SetText(GetStatusText(GetStatus(subscription.Status)));
    }
    if (auto* text = price.Get()) {
        text->SetReplacements("amount", subscription.UserPrice + " " + subscription.UserCurrency,
                              "", "");
    }
    if (auto* text = billing.Get()) {
        text->SetReplacements(
            "date", core::l10n::CoreExtensionMethods::DateFormatted(subscription.NextBookDate()),
            "", "");
    }
}

// The comparison is exact and case-sensitive, so "Active" counts as Inactive.
SubscriptionScene::SubscriptionStatus SubscriptionScene::GetStatus(const std::string& status) {
    if (status == "active") {
        return SubscriptionStatus::Active;
    }
    if (status == "stopped") {
        return SubscriptionStatus::Cancelled;
    }
    return SubscriptionStatus::Inactive;
}

// Starts from the inactive slug and replaces it for the two other states. "stopped" becomes
// Cancelled in GetStatus and ends as "subscription.state_stopped" here.
std::string SubscriptionScene::GetStatusText(SubscriptionStatus status) {
    const char* slug = "subscription.state_inactive";
    if (status == SubscriptionStatus::Active) {
        slug = "subscription.state_active";
    } else if (status == SubscriptionStatus::Cancelled) {
        slug = "subscription.state_stopped";
    }
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running LocalizationManager the slug itself is shown.
    return l10n ? l10n->GetTranslatedText(slug) : std::string(slug);
}

}  // namespace features::shop::ShopV2
