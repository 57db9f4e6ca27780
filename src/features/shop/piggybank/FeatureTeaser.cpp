/*
 * Shows the piggy bank's progress on its teaser and opens the main scene on a tap. Initialize
 * subscribes to the feature and then sends the current state through the same handler, which lets
 * only two kinds of change reach Refresh. Refresh takes its values from the feature instance and
 * not from the event, so it can also be called from outside.
 */
#include "features/shop/piggybank/FeatureTeaser.h"

#include <string>

#include "features/shop/piggybank/PiggybankFeature.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::shop::Piggybank {

void DefaultTeaser::Clicked() {
    if (auto* feature = Feature::Instance(); feature && feature->IsActive()) {
        feature->OpenMainScene("");
    }
}

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(*this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->OnFeatureUpdated(updated);
        }
    });
    OnFeatureUpdated(*feature);
}

void FeatureTeaser::OnFeatureUpdated(Feature& feature) {
    const ModifiedBy by = feature.Data().ModifiedBy;
    if (by == ModifiedBy::Init || by == ModifiedBy::FeatureTeaserProgress) {
        Refresh();
    }
}

void FeatureTeaser::Refresh() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const FeatureData& data = feature->Data();
    // The float divisor keeps the fraction: a progress of 50 gives 0.5.
    SetProgress(data.FeatureTeaserProgress / 100.0F);
    if (auto* bar = GetProgressBar()) {
        bar->SetProgressText(std::to_string(data.FeatureTeaserStage) + "/" +
                             std::to_string(StageCount));
    }
}

void FeatureTeaser::OnDestroy() {
    // Unsubscribing first means that no update reaches the view while its base class is torn down.
    _updated.Reset();
    DefaultTeaser::OnDestroy();
}

}  // namespace features::shop::Piggybank
