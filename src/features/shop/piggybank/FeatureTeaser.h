#pragma once
// The piggy bank's teaser views (namespace features::shop::Piggybank), on the Feature and Bar
// teaser templates of every theme. A tap opens the main scene while the feature is active.
// The view follows the feature's Updated for Init and teaser progress: the bar shows
// FeatureTeaserProgress / 100 and the label "{stage}/4".
//
// Rules: main thread only. Subscribes when initialised, unsubscribes when destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::shop::Piggybank {

class Feature;

class DefaultTeaser : public ui::DefaultFeatureTeaser {
protected:
    void Clicked() override;
};

class FeatureTeaser : public DefaultTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void Refresh();

protected:
    void OnDestroy() override;

private:
    void OnFeatureUpdated(Feature& feature);

    platform::engine::Subscription _updated;
};

}  // namespace features::shop::Piggybank
