/*
 * Answers whether the feature bar has news and opens the bar as the feature's main scene.
 * HasFeatureNews is static and reads the running teaser manager, so it needs no instance of this
 * feature.
 */
#include "features/lobby/featurebar/FeatureBarFeature.h"

#include "core/feature/IFeature.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/featurebar/FeatureBarServices.h"

namespace features::lobby::FeatureBar {

void Feature::OpenMainScene(const std::string& /*parameter*/) {
    ShowFeatureBarScene();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    return platform::engine::Task<void>::Completed();
}

bool Feature::HasFeatureNews() {
    auto* manager = core::feature::TeaserManager::Running();
    if (!manager) {
        return false;
    }
    for (const auto& teaser : manager->GetTeaser(core::feature::TeaserType::Feature)) {
        // An empty teaser, or one whose owner is not a feature, gives null and is passed over. An
        // inactive feature does not count either, even with a notification pending.
        auto* feature = teaser
                            ? dynamic_cast<core::feature::IFeature*>(teaser->AssociatedTeaserable())
                            : nullptr;
        if (feature && feature->IsActive() && feature->HasNotification()) {
            return true;
        }
    }
    return false;
}

}  // namespace features::lobby::FeatureBar
