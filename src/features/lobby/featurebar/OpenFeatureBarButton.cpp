/*
 * Keeps the news badge of the feature bar's button up to date and opens the bar on a click.
 * Enabling starts the repeated check under a fixed id and disabling clears it by the same id.
 */
#include "features/lobby/featurebar/OpenFeatureBarButton.h"

#include "features/lobby/featurebar/FeatureBarFeature.h"
#include "features/lobby/featurebar/FeatureBarServices.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::lobby {

void OpenFeatureBarButton::OnEnable() {
    ui::DefaultButton::OnEnable();
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CheckActionId, foundation::Action(this, &OpenFeatureBarButton::CheckUpdate),
        CheckSeconds, -1, true);
}

void OpenFeatureBarButton::OnDisable() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CheckActionId);
    ui::DefaultButton::OnDisable();
}

void OpenFeatureBarButton::CheckUpdate() {
    if (auto* shown = notification.Get()) {
        shown->SetActive(FeatureBar::Feature::HasFeatureNews());
    }
}

void OpenFeatureBarButton::ActualClick() {
    if (auto* bar = FeatureBar::Feature::Instance()) {
        bar->OpenMainScene("");
        return;
    }
    // Reached only when the feature has no instance. This way goes through the services, so an
    // installed showFeatureBar takes effect here.
    ShowFeatureBarScene();
}

}  // namespace features::lobby
