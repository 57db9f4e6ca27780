/*
 * Drives the gift button from a repeating delayed action. Awake and each feature update start the
 * action under CountdownId, and UpdateCountdown reads the feature afresh on each tick, so no
 * remaining time is stored here. The tick itself clears the action once there is nothing left to
 * count.
 */
#include "features/competitions/highroller/GiftSubFeature.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"

namespace features::competitions::Highroller {

namespace {

// Without a running localization manager the slug itself is shown between marks, as in
// "###highroller.available_in###".
std::string Translated(const std::string& slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : "###" + slug + "###";
}

}  // namespace

// The base button's waking step is left out on purpose: the countdown decides when the
// button can be tapped.
void GiftSubFeature::Awake() {
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<GiftSubFeature> self(*this);
        _updated = feature->Updated.SubscribeScoped([self](Feature&) {
            if (auto* button = self.Get()) {
                button->FeatureUpdated();
            }
        });
    }
    // Starts the countdown right away, without waiting for the first update. If there is no
    // feature, the first tick clears the action again.
    FeatureUpdated();
}

void GiftSubFeature::FeatureUpdated() {
    // The action holds a Ref and looks the button up at each tick, so a tick without a button does
    // nothing.
    const platform::engine::Ref<GiftSubFeature> self(*this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CountdownId,
        [self] {
            if (auto* button = self.Get()) {
                button->UpdateCountdown();
            }
        },
        1.0, -1, true);
}

void GiftSubFeature::UpdateCountdown() {
    const auto* feature = Feature::Instance();
    // The feature is tested first because the other two conditions read through it.
    if (!feature || !feature->Gift() || !feature->IsPlayerHighroller()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
        return;
    }
    const auto remaining = feature->GiftRemaining();
    // Exactly 0 already counts as collectable. The action is cleared before the switch, so the
    // text and the button are set once and not on each later tick.
    if (remaining.count() <= 0) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
        // The collect text goes through the LocalizedText on the same object as the text field;
        // without one the button still becomes tappable.
        if (auto* text =
                textField ? textField->GetObject().GetComponent<ui::LocalizedText>() : nullptr) {
            text->SetTranslationSlug("highroller.gift_collect");
        }
        SetInteractable(true);
        return;
    }
    SetInteractable(false);
    if (textField) {
        textField->SetText(
            Translated("highroller.available_in") + " " +
            core::l10n::CoreExtensionMethods::Formatted(
                std::chrono::duration_cast<std::chrono::milliseconds>(remaining), true, true));
    }
}

void GiftSubFeature::ActualClick() {
    if (auto* feature = Feature::Instance()) {
        feature->CollectGift();
    }
}

}  // namespace features::competitions::Highroller
