/*
 * Draws an album teaser from the feature's state and opens the album on a tap. Initialize
 * subscribes OnDataUpdated to the feature's Updated event and also calls it once directly, so the
 * teaser is filled before the first change is announced. OnDestroy gives the subscription up.
 */
#include "features/collection/symbols/FeatureTeaser.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::collection::Symbols {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The callback holds a Ref instead of the bare pointer, so an update that arrives after the
    // view is gone finds null and does nothing.
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->OnDataUpdated(updated);
        }
    });
    OnDataUpdated(*feature);
}

void FeatureTeaser::OnDataUpdated(Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
    auto* bar = GetProgressBar();
    if (!bar) {
        return;
    }
    bar->GetObject().SetActive(true);
    // While the feature is locked the bar is visible but keeps the progress and text it already
    // had.
    if (!feature.IsUnlocked()) {
        return;
    }
    const auto waiting = static_cast<int>(feature.CollectableCards().size());
    const int maximum = feature.MaxCollectableCards();
    // The casts keep this out of integer division: 3 waiting of 12 gives 0.25 and "3/12", where
    // dividing the ints would give 0.
    bar->SetProgress(maximum > 0 ? static_cast<float>(waiting) / static_cast<float>(maximum) : 0);
    bar->SetProgressText(std::to_string(waiting) + "/" + std::to_string(maximum));
}

void FeatureTeaser::Clicked() {
    auto* feature = Feature::Instance();
    if (!feature || !feature->IsUnlocked()) {
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Feature::MainScenePath));
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated = {};
}

}  // namespace features::collection::Symbols
