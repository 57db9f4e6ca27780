/*
 * Polls for feature news while enabled: OnEnable schedules CheckUpdate under a fixed id, and
 * OnDisable clears the action by that same id.
 */
#include "features/lobby/featurebar/CenterButton.h"

#include "features/lobby/featurebar/FeatureBarFeature.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::lobby {

void CenterButton::OnEnable() {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CheckActionId, foundation::Action(this, &CenterButton::CheckUpdate), CheckSeconds,
        -1, true);
}

void CenterButton::OnDisable() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CheckActionId);
}

void CenterButton::CheckUpdate() {
    // Without a badge the news query is skipped altogether.
    if (auto* shown = badge.Get()) {
        shown->SetActive(FeatureBar::Feature::HasFeatureNews());
    }
}

}  // namespace features::lobby
