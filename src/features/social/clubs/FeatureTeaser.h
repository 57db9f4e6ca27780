#pragma once
// Clubs::FeatureTeaser: the clubs teaser of the feature bar and the play scene's bar
// (namespace features::social::Clubs). With a challenge its bar shows the tasks finished out
// of the total ("3/10" at 0.3; 0 for a challenge without tasks); without one the bar is
// hidden. The badge shows exactly while the feature has a notification. A tap opens the
// clubs scene while the feature is unlocked.
//
// Rules: main thread only. Follows Clubs::Feature::Updated from initialisation to destruction.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::social::Clubs {

class Feature;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnUpdate(const Feature& feature);

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
