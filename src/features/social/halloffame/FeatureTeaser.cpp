/*
 * Sets the badge once from the feature's current state at initialisation and again on each Updated
 * event. Without a feature instance it does neither, and a tap has no effect.
 */
#include "features/social/halloffame/FeatureTeaser.h"

#include "features/social/halloffame/HallOfFameFeature.h"
#include "platform/engine/Ref.h"

namespace features::social::HallOfFame {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The handler holds a Ref and checks it, so an update that finds the view gone does nothing.
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->SetBadgeVisibility(updated.HasNotification());
        }
    });
    SetBadgeVisibility(feature->HasNotification());
}

void FeatureTeaser::Clicked() {
    if (auto* feature = Feature::Instance(); feature && feature->IsUnlocked()) {
        feature->OpenMainScene();
    }
}

}  // namespace features::social::HallOfFame
