/*
 * Mirrors the feature's state in the teaser: drawn once on initialisation, then again on each
 * Updated event through the same OnDataUpdate. Clicks read the feature afresh rather than relying
 * on what was last drawn.
 */
#include "features/leagues/myrudevav/FeatureTeaser.h"

#include <string>

#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::leagues::MyRudevav {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(f);
        }
    });
    // The subscription covers later changes, so the present state is drawn here by hand.
    OnDataUpdate(*feature);
}

void FeatureTeaser::OnDataUpdate(const Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
    auto* bar = GetProgressBar();
    if (!bar) {
        return;
    }
    // The bar stays hidden until there is data, while the badge above is set either way.
    const bool hasData = feature.NumbersCollected().has_value();
    bar->GetObject().SetActive(hasData);
    if (!hasData) {
        return;
    }
    bar->SetShowPercent(false);
    bar->SetProgressText(feature.RudevavSizeText());
    const auto total = feature.NumbersTotal();
    // The cast makes this a fractional division: 3 of 12 gives 0.25, where integers would give 0.
    // A total of 0 or less shows an empty bar instead of dividing by it.
    SetProgress(total <= 0
                    ? 0.0F
                    : static_cast<float>(feature.CollectedCount()) / static_cast<float>(total));
}

void FeatureTeaser::Clicked() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->IsUnlocked()) {
        return;
    }
    if (!feature->NumbersCollected()) {
        foundation::Log::Error("MyRudevav Teaser was clicked but there were no data available");
        return;
    }
    Feature::ShowPopup(std::string(Feature::LuckyNumbersAddress));
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _updated.Reset();
}

}  // namespace features::leagues::MyRudevav
