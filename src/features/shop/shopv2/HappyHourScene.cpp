/*
 * Reads the sale's multiplier from the scene parameter, fills the texts from it once and starts a
 * one-second tick that rewrites the countdown. _multiplier is set only after a successful read,
 * and the tick is scheduled after that. Both callbacks hold a Ref and resolve it on each call, so
 * one that arrives after the scene is gone does nothing.
 */
#include "features/shop/shopv2/HappyHourScene.h"

#include <algorithm>
#include <chrono>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Button.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

constexpr std::string_view CountdownId = "happyhour-countdown";

}  // namespace

std::string HappyHourScene::MultiplierText(float value) {
    return core::data::RewardHelper::MultiplierText(value) + "x";
}

void HappyHourScene::Initialize(const core::scenes::SceneParameter& parameter) {
    core::network::HeartbeatResponse::Multiplier multiplier;
    // A missing parameter returns before a button or tick is bound, so the closing popup keeps no
    // callbacks.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "multiplier", multiplier)) {
        foundation::Log::Error("No 'multiplier' parameter provided.", LogChannelName);
        CloseScene();
        return;
    }
    _multiplier = multiplier;
    const std::string text = MultiplierText(multiplier.Value);
    if (auto* label = description.Get()) {
        label->SetReplacements("amount", text, "", "");
    }
    if (auto* label = multi.Get()) {
        label->SetText(text);
    }
    if (auto* button = shopButton.Get()) {
        platform::engine::Ref<HappyHourScene> self(this);
        button->OnClick.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->OpenShop();
            }
        });
    }
    platform::engine::Ref<HappyHourScene> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CountdownId,
        [self] {
            if (auto* scene = self.Get()) {
                scene->Countdown();
            }
        },
        1.0, -1, true);
}

void HappyHourScene::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

void HappyHourScene::Countdown() {
    auto* label = countdown.Get();
    // Countdown is public and can be called without a multiplier, hence the second test.
    if (!label || !_multiplier) {
        return;
    }
    const auto left =
        std::chrono::seconds(foundation::UnixTime::ToTimestamp(_multiplier->ExpireDate()) -
                             foundation::UnixTime::CurrentTime());
    // An end that has passed is held at zero: 5 seconds after it, left is -5 and the label shows
    // the text for 0. Only the suffix changes, so the localized text before it stays.
    label->SetSuffix(" " + core::l10n::CoreExtensionMethods::Formatted(
                               std::max(left, std::chrono::seconds::zero()), true, true));
}

void HappyHourScene::OpenShop() {
    CloseScene();
    // Without a shop feature the popup still closes and nothing opens.
    if (auto* feature = Feature::Instance()) {
        feature->OpenShop(openCategory);
    }
}

}  // namespace features::shop::ShopV2
