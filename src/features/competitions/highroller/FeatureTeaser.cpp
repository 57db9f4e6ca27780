/*
 * Keeps the teaser in step with the feature. Initialize subscribes to the feature's updates and
 * fills the view once; FeatureUpdated stores the status and the points text that Open and
 * PointsText read later. Until a feature has been read the player counts as not a high roller, so
 * a tap opens the info layer.
 */
#include "features/competitions/highroller/FeatureTeaser.h"

#include <algorithm>

#include "core/scenes/ScenesManager.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::competitions::Highroller {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    for (ui::ProgressBar* bar : {progressBar.Get(), lockedProgressBar.Get()}) {
        if (bar) {
            bar->SetShowPercent(false);
        }
    }
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<FeatureTeaser> self(*this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
            if (auto* view = self.Get()) {
                view->FeatureUpdated(f);
            }
        });
        // Fills the teaser at once instead of leaving it blank until the next update.
        FeatureUpdated(*feature);
    }
}

void FeatureTeaser::FeatureUpdated(Feature& feature) {
    // std::clamp needs a lower bound that is not above the upper one, so a negative requirement
    // becomes 0 first. 6200 points of 5000 show as "5000 / 5000".
    const auto required = std::max(0, feature.RequiredPoints());
    const auto shown = std::clamp(feature.CurrentPoints(), 0, required);
    _isPlayerHighroller = feature.IsPlayerHighroller();
    _points = std::to_string(shown) + " / " + std::to_string(required);
    if (auto* content = unlockedContent.Get()) {
        content->SetActive(_isPlayerHighroller);
    }
    if (auto* content = lockedContent.Get()) {
        content->SetActive(!_isPlayerHighroller);
    }
    // Only the bar for the current status is written; the other one keeps its last text and
    // progress.
    ui::ProgressBar* bar = _isPlayerHighroller ? progressBar.Get() : lockedProgressBar.Get();
    if (bar) {
        bar->SetProgressText(_points);
        bar->SetProgress(feature.Percentage());
    }
}

void FeatureTeaser::Open() {
    if (!_isPlayerHighroller) {
        Feature::OpenInfoLayer();
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseCurrentOverlayScene(false);
        scenes->GoToLobbyScene(foundation::SceneParameter("view", std::string("highroller")));
    }
}

void FeatureTeaser::OnDestroy() {
    _updated.Reset();
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::competitions::Highroller
