/*
 * Mirrors the clubs feature in a teaser. Initialisation subscribes to the feature's updates and
 * draws once; each later update goes through the same drawing method, which sets the bar and the
 * badge. Without a feature instance only the base set-up happens.
 */
#include "features/social/clubs/FeatureTeaser.h"

#include <string>

#include "features/social/clubs/ClubsFeature.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::social::Clubs {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    _updated = feature->Updated.SubscribeScoped(
        [self = platform::engine::Ref<FeatureTeaser>(this)](Feature& updated) {
            if (auto* view = self.Get()) {
                view->OnUpdate(updated);
            }
        });
    // Draws the current state now instead of waiting for the next update.
    OnUpdate(*feature);
}

void FeatureTeaser::OnUpdate(const Feature& feature) {
    if (auto* bar = GetProgressBar()) {
        const auto& challenge = feature.Challenge();
        bar->GetObject().SetActive(challenge != nullptr);
        if (challenge) {
            SetProgress(challenge->ChallengeProgress());
            bar->SetShowPercent(false);
            bar->SetProgressText(std::to_string(challenge->taskFinished) + "/" +
                                 std::to_string(challenge->taskTotal));
        }
    }
    // Set outside the bar's block, so the badge works without a progress bar.
    SetBadgeVisibility(feature.HasNotification());
}

void FeatureTeaser::Clicked() {
    if (auto* feature = Feature::Instance(); feature && feature->IsUnlocked()) {
        Feature::OpenFeature();
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated.Reset();
}

}  // namespace features::social::Clubs
