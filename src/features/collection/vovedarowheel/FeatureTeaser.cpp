/*
 * Keeps the teaser's badge in step with the feature through its Updated event and forwards taps to
 * it. With no feature instance, only the base initialisation runs and a tap does nothing.
 */
#include "features/collection/vovedarowheel/FeatureTeaser.h"

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "platform/engine/Ref.h"

namespace features::collection::VovedaroWheel {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->OnDataUpdate(updated);
        }
    });
    // The subscription reports later changes only, so the first badge state is set here.
    OnDataUpdate(*feature);
}

void FeatureTeaser::OnDataUpdate(Feature& feature) {
    SetBadgeVisibility(feature.HasNotification());
}

void FeatureTeaser::Clicked() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenMainScene("");
    }
}

}  // namespace features::collection::VovedaroWheel
