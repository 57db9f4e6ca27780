/*
 * Shows the journey feature's star progress and routes clicks by scene. Initialize subscribes to
 * Updated and then calls Refresh itself, so the teaser is right before the first change arrives.
 * The click handlers fetch the feature anew and do nothing without one.
 */
#include "features/leagues/rudevavjourney/FeatureTeaser.h"

#include <string>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::leagues::RudevavJourney {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The callback holds a Ref instead of a bare pointer, so an update after the teaser is gone
    // finds nothing to refresh.
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* view = self.Get()) {
            view->Refresh(f);
        }
    });
    Refresh(*feature);
}

void FeatureTeaser::Refresh(const Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
    auto* bar = GetProgressBar();
    if (!bar) {
        return;
    }
    const auto total = feature.StarsTotal();
    // 12 of 40 stars give a progress of 0.3 and the text "12/40". A total of 0 would divide by
    // zero, so it shows an empty bar.
    SetProgress(total <= 0
                    ? 0.0F
                    : static_cast<float>(feature.StarsCollected()) / static_cast<float>(total));
    bar->SetShowPercent(false);
    bar->SetProgressText(std::to_string(feature.StarsCollected()) + "/" + std::to_string(total));
}

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenJourneyMap();
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // Without an active journey there is no game teaser to show, so the click ends at the help
    // popup.
    if (!feature->IsActive()) {
        Feature::ShowPopup(std::string(Feature::HelpAddress));
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr) {
        play->ShowGameTeaser(*feature);
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated.Reset();
}

}  // namespace features::leagues::RudevavJourney
