/*
 * Runs the countdown from the feature's data and the server clock. Initialize subscribes to the
 * feature's updates and then asks for the init data; the update marked Init starts the repeating
 * timer, and each tick works out the remaining time until none is left. Without a feature the
 * label stays at "-".
 */
#include "features/shop/piggybank/SalePopup.h"

#include <chrono>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "foundation/Action.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "ui/LocalizedText.h"

namespace features::shop::Piggybank {

namespace Delayed = foundation::ExtensionMethods;

void SalePopup::Initialize(const core::scenes::SceneParameter&) {
    auto* feature = Feature::Instance();
    if (auto* text = timer.Get()) {
        text->SetText("-");
    }
    if (!feature) {
        return;
    }
    const platform::engine::Ref<SalePopup> self(*this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* popup = self.Get()) {
            popup->OnFeatureUpdated(updated);
        }
    });
    // Requested after subscribing, so that an update raised during the call is not missed.
    feature->RequestInitData(false);
}

void SalePopup::OnFeatureUpdated(Feature& feature) {
    if (feature.Data().ModifiedBy == ModifiedBy::Init) {
        // Started under a fixed id, which is how UpdateTimerText can stop the same timer later.
        Delayed::DelayActionWithId(*this, TimerId,
                                   foundation::Action(this, &SalePopup::UpdateTimerText),
                                   TimerInterval, -1, true);
    }
}

void SalePopup::UpdateTimerText() {
    auto* feature = Feature::Instance();
    auto* text = timer.Get();
    // Returns without clearing the timer, so a later tick tries again.
    if (!feature || !text) {
        return;
    }
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    // Worked out afresh on each tick, so late ticks do not add up to an error: expiry 1000 at
    // server time 940 leaves 60 seconds.
    const std::chrono::seconds remaining(feature->SaleExpire() - now);
    if (remaining.count() <= 0) {
        Delayed::ClearDelayedActionWithId(*this, TimerId);
        text->SetText("-");
        return;
    }
    text->SetText(core::l10n::CoreExtensionMethods::Formatted(remaining, true, true));
}

void SalePopup::OpenPiggyBank() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // Closing comes first because it acts on whichever popup is current at the time of the
        // call.
        scenes->CloseCurrentPopupScene();
    }
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
}

void SalePopup::OnDestroy() {
    SceneController::OnDestroy();
    _updated.Reset();
}

}  // namespace features::shop::Piggybank
